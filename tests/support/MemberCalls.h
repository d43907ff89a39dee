#pragma once
// A member's row in a failure table names its call once: the member and a function giving its
// arguments from the test's world as a tuple. The calls the table needs besides the valid one
// come from blanking one handle (a clr::Ref) of that tuple at a time: the first handle of an
// instance member is its receiver, the others are its arguments, named in order as the failures
// name them.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <clr/Object.h>

namespace testkit {

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<clr::Ref<T>> = true;

template <class World>
struct NullArgumentCall {
  std::string name;
  std::function<void(World&)> call;  // the member with that one argument null
};

template <class World>
struct MemberCalls {
  std::function<void(World&)> call;            // every argument valid
  std::function<void(World&)> onNullReceiver;  // empty for a static member
  std::vector<NullArgumentCall<World>> nullArguments;
};

namespace detail {

template <class World, class Member, class Arguments, std::size_t I>
std::function<void(World&)> withNull(const Member& member, const Arguments& arguments) {
  return [member, arguments](World& world) {
    auto args = arguments(world);
    std::get<I>(args) = std::tuple_element_t<I, decltype(args)>();
    (void)std::apply(member, args);
  };
}

template <class World, class Member, class Arguments, std::size_t... I>
void blankEachHandle(MemberCalls<World>& calls, const Member& member, const Arguments& arguments,
                     bool receiver, const std::vector<const char*>& names, std::index_sequence<I...>) {
  using Tuple = std::invoke_result_t<const Arguments&, World&>;
  std::size_t handle = 0;
  auto visit = [&](std::function<void(World&)> call) {
    if (receiver && handle == 0) {
      calls.onNullReceiver = std::move(call);
    } else {
      const std::size_t at = handle - (receiver ? 1 : 0);
      // A handle that may be null has no null-argument failure.
      if (at < names.size() && names[at]) calls.nullArguments.push_back({names[at], std::move(call)});
    }
    ++handle;
  };
  // Unused for a member without arguments.
  [[maybe_unused]] auto visitAt = [&]<std::size_t At>(std::integral_constant<std::size_t, At>) {
    if constexpr (kIsHandle<std::tuple_element_t<At, Tuple>>)
      visit(withNull<World, Member, Arguments, At>(member, arguments));
  };
  (visitAt(std::integral_constant<std::size_t, I>()), ...);
  if (receiver && handle == 0) throw std::logic_error("an instance member without a receiver");
  if (handle - (receiver ? 1 : 0) != names.size())
    throw std::logic_error("one name for each handle argument after the receiver");
}

}  // namespace detail

// `arguments(world)` returns the member's arguments by value (std::tuple(...), never std::tie):
// blanking one must not touch the world. `names` holds one entry per handle argument after the
// receiver; nullptr marks one that may be null.
template <class World, class Member, class Arguments>
MemberCalls<World> memberCalls(Member member, Arguments arguments, bool receiver,
                               const std::vector<const char*>& names) {
  using Tuple = std::invoke_result_t<const Arguments&, World&>;
  []<std::size_t... I>(std::index_sequence<I...>) {
    static_assert((!std::is_reference_v<std::tuple_element_t<I, Tuple>> && ...),
                  "the arguments are copies, so blanking one leaves the world as it is");
  }
  (std::make_index_sequence<std::tuple_size_v<Tuple>>());

  MemberCalls<World> calls;
  calls.call = [member, arguments](World& world) {
    auto args = arguments(world);
    (void)std::apply(member, args);
  };
  detail::blankEachHandle(calls, member, arguments, receiver, names,
                          std::make_index_sequence<std::tuple_size_v<Tuple>>());
  return calls;
}

}  // namespace testkit
