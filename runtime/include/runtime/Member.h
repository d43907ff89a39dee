#pragma once
// The vocabulary of a generated member: enter the frame, convert each argument on its own line,
// make the one native call, convert the result.
//
//   clr::Ref<LevelProxy> LevelProxy::Create(const clr::Ref<DocumentProxy>& document, double elevation) {
//     auto frame = enterStatic<kClass, "Create">();
//     return frame.run([&] {
//       ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
//       return out<LevelProxy>(Level::create(nativeDocument, elevation));
//     });
//   }
//
// `in` builds the argument's descriptor on the caller's line and returns the native form; value
// arguments (numbers, booleans, enumerations) pass as they are. `checked` takes the receiver's
// object from an accessor that answers null for another class. `out` converts a native result to
// the managed form of M: a `clr::Ref<M>` for a managed class, M itself for a value. The holders are
// the body's locals, destroyed as the region is left. The caller's handles keep the receiver and
// the borrowed arguments reachable for the whole call, so no member needs a keep-alive of its own.

#include <clr/Object.h>

#include "runtime/CallFrame.h"
#include "runtime/Conversion.h"
#include "runtime/NativeInlines.h"
#include "runtime/Site.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace corebrix {

inline constexpr ManagedProxyToNativeOption NullAllowed = ManagedProxyToNativeOption::NullAllowed;

// The managed form of a result of managed type M.
template <class M>
using ManagedOf = std::conditional_t<std::is_base_of_v<clr::Object, M>, clr::Ref<M>, M>;

namespace member {

using corebrix::checked;
using corebrix::enter;
using corebrix::enterConstruction;
using corebrix::enterStatic;
using corebrix::NullAllowed;

// The native form of one argument, converted under its own descriptor. A rejected null fails here,
// naming the argument; with NullAllowed a null arrives as a null pointer or the holder's empty value.
template <class N, class Frame, class M>
N in(const Frame& frame, const M& managed, std::string_view name,
     ManagedProxyToNativeOption option = ManagedProxyToNativeOption::NullNotAllowed,
     Site where = Site::current()) {
  N native{};
  const ArgDescriptor descriptor = frame.arg(name, option, where);
  InternalAPITypeConverter::ManagedToNative(managed, &native, &descriptor);
  return native;
}

// For a holder that cannot be moved (a borrowing array of lent objects): it is filled in place.
template <class Frame, class M, class N>
void in(const Frame& frame, const M& managed, N* native, std::string_view name,
        ManagedProxyToNativeOption option = ManagedProxyToNativeOption::NullNotAllowed,
        Site where = Site::current()) {
  const ArgDescriptor descriptor = frame.arg(name, option, where);
  InternalAPITypeConverter::ManagedToNative(managed, native, &descriptor);
}

// The managed form of a native result: an object through the runtime map (borrowed, or owned when
// it comes in an owner, which is emptied), a value copied.
template <class M, class N>
ManagedOf<M> out(N&& native) {
  ManagedOf<M> managed{};
  InternalAPITypeConverter::NativeToManaged(std::forward<N>(native), managed);
  return managed;
}

}  // namespace member
}  // namespace corebrix
