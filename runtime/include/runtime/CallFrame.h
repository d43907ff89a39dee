#pragma once
// The one frame every generated proxy member runs in. A member body says only what differs:
//
//   double LevelProxy::get_Elevation(const clr::Ref<LevelProxy>& self) {
//     auto frame = corebrix::enter<kClass, "Elevation::get">(self);   // null-receiver check
//     return frame.run([&](LevelProxy& proxy) {                         // the protected region
//       return checked(proxy.getNativeObjectAsLevel())->getRelativeElevation();
//     });
//   }
//
// Inside the region the body converts its arguments in declaration order (each under its own
// descriptor, `frame.arg(...)`), fetches its native object, makes the one native call and converts
// the result. Its locals are the native holders: they are destroyed as the region is left, also
// by a failure, before any handler runs. The handlers, in order: a native ApplicationException
// becomes the exception proxy the foundation makes for it; a managed exception passes unchanged;
// anything else becomes InternalExceptionProxy with the member's identity. An error-code check
// (`frame.check`) comes after the region. Each site takes its line from where it is written.

#include <clr/Object.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>
#include <foundationnative/ApplicationException.h>

#include "runtime/ArgDescriptor.h"
#include "runtime/Identity.h"
#include "runtime/Site.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace corebrix {

using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeParameter;

namespace frame_detail {
// Cold paths, out of line: every one throws.
// Sites pass by value, in registers: the hot path stores nothing for them.
[[noreturn]] void raiseNullReceiver(std::string_view function, std::string_view shortName, Site where);
[[noreturn]] void raiseApplication(const ApplicationException& e);
// Only from inside the catch-all: a foreign exception (the forced unwind of thread
// cancellation) is rethrown unchanged, anything else becomes the internal error.
[[noreturn]] void raiseInternal(std::string_view function, Site where);
[[noreturn]] void raiseErrorCode(std::string_view function, std::string_view message, Site where);

// The three handlers, in their order, around body().
template <class Id, class Body>
decltype(auto) protect(Site where, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const ApplicationException& e) {
    raiseApplication(e);
  } catch (const clr::Exception&) {
    throw;
  } catch (...) {
    raiseInternal(Id::function, where);
  }
}
}  // namespace frame_detail

template <class Id>
class FrameBase {
 public:
  // The descriptor of the argument converted on the line where this is called.
  ArgDescriptor arg(std::string_view name,
                    ManagedProxyToNativeOption option = ManagedProxyToNativeOption::NullNotAllowed,
                    Site where = Site::current()) const noexcept {
    return ArgDescriptor(Id::function, where.file_name(), where.line(), name, option);
  }

  // After the region: a non-zero native error code fails with the member's own message.
  template <class Err>
  void check(const Err& code, std::string_view message,
             Site where = Site::current()) const {
    if (code != 0) [[unlikely]]
      frame_detail::raiseErrorCode(Id::function, message, where);
  }
};

template <class Id, class P>
class InstanceFrame : public FrameBase<Id> {
 public:
  InstanceFrame(const clr::Ref<P>& self, Site where) : m_self(self.get()) {
    if (!m_self) [[unlikely]]
      frame_detail::raiseNullReceiver(Id::function, Id::shortName, where);
  }

  // Runs body(proxy) in the protected region; the catch-all reports the line of this call.
  template <class Body>
  decltype(auto) run(Body&& body, Site where = Site::current()) const {
    P& self = *m_self;
    return frame_detail::protect<Id>(where, [&]() -> decltype(auto) { return body(self); });
  }

 private:
  P* m_self;
};

template <class Id>
class StaticFrame : public FrameBase<Id> {
 public:
  template <class Body>
  decltype(auto) run(Body&& body, Site where = Site::current()) const {
    return frame_detail::protect<Id>(where, std::forward<Body>(body));
  }
};

// Enters the frame of an instance member; a null receiver fails here, outside the region.
template <FixedString Class, FixedString Member, class P>
InstanceFrame<MemberId<Class, Member>, P> enter(const clr::Ref<P>& self,
                                                 Site where = Site::current()) {
  return InstanceFrame<MemberId<Class, Member>, P>(self, where);
}

// A static function: no receiver.
template <FixedString Class, FixedString Member>
StaticFrame<MemberId<Class, Member>> enterStatic() noexcept {
  return {};
}

// A construction function `<Native>_constructor`: its body converts the arguments and returns
// `new Native(...)`; a throwing native constructor has its allocation freed by the
// new-expression before the failure reaches the handlers.
template <FixedString Name>
StaticFrame<ConstructionId<Name>> enterConstruction() noexcept {
  return {};
}

}  // namespace corebrix
