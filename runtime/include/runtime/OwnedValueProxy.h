#pragma once
// Standalone proxies that only ever own their native object, and the disposal chain of proxies
// derived from other proxies. A class says only its names; the lines in its unit give failures
// their file and line:
//
//   // APIPlanViewRangeProxy.h
//   class PlanViewRangeProxy
//       : public corebrix::OwnedValueProxy<PlanViewRangeProxy, PlanViewRange,
//                                          "Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy", "PlanViewRange">
//                                          {
//    public:
//     PlanViewRangeProxy(PlanViewRange* object, bool owned);
//     PlanViewRange* getNativeObjectAsPlanViewRange();
//   };
//
//   // APIPlanViewRangeProxy.cpp
//   PlanViewRangeProxy::PlanViewRangeProxy(PlanViewRange* object, bool owned) : OwnedValueProxy(object,
//   owned) {} PlanViewRange* PlanViewRangeProxy::getNativeObjectAsPlanViewRange() { return getValidObject();
//   }
//
// A public constructor owns what the class's native construction routine makes:
//
//   PlanViewRangeProxy::PlanViewRangeProxy(double offset)
//       : OwnedValueProxy(corebrix::constructNative, [&] { return PlanViewRange_constructor(offset); }) {}
//
// A proxy derived from one of these is a corebrix::DerivedProxy (runtime/DerivedProxy.h).

#include <clr/GC.h>
#include <foundation/DisposableObject.h>

#include "runtime/DisposeChain.h"
#include "runtime/Hospice.h"
#include "runtime/Identity.h"
#include "runtime/Site.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace corebrix {

// Selects the protected constructor behind a proxy's public constructors.
struct ConstructNative {
  explicit ConstructNative() = default;
};
inline constexpr ConstructNative constructNative{};

namespace lifetime_detail {

// Cold paths, out of line; the identity's file and line are the caller's, in the proxy's unit.
[[noreturn]] void raiseNullObject(std::string_view function, const Site& where);
[[noreturn]] void raiseDisposedObject(std::string_view function, std::string_view message, const Site& where);

// "Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy" -> "PlanViewRangeProxy", as a template argument.
template <FixedString Class>
struct UnqualifiedName {
 private:
  static constexpr std::string_view name = [] {
    std::string_view q = Class.view();
    size_t colon = q.rfind("::");
    return colon == std::string_view::npos ? q : q.substr(colon + 2);
  }();

 public:
  static constexpr auto value = [] {
    FixedString<name.size() + 1> out;
    std::copy_n(name.data(), name.size(), out.chars);
    return out;
  }();
};

}  // namespace lifetime_detail

// "Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy::PlanViewRangeProxy".
template <FixedString Class>
using ConstructorId = MemberId<Class, lifetime_detail::UnqualifiedName<Class>::value>;

template <class Derived, class T, FixedString Class, FixedString NativeName>
class OwnedValueProxy : public Quandrel::Zarpo::Proxy::DisposableObject {
 public:
  using native_type = T;
  static constexpr std::string_view kDisposedMessage =
      Join<"Cannot access disposed object of type ", NativeName, ".">::value.view();

  static bool get_IsValidObject(const clr::Ref<Derived>& self) {
    const OwnedValueProxy& proxy = *self;
    return proxy.m_pOwnedObject != nullptr;
  }

  virtual void ReleaseUnmanagedResources(bool disposing) { releaseOwned(m_pOwnedObject, disposing); }

  using DisposableObject::Dispose;

 protected:
  // Built with owned false the proxy keeps nothing and behaves as disposed from the start.
  OwnedValueProxy(T* native, bool owned, Site where = Site::current())
      : m_pOwnedObject(owned ? native : nullptr) {
    // Owning nothing, it has nothing to finalize.
    if (!m_pOwnedObject) clr::GC::SuppressFinalize(this);
    if (!native) [[unlikely]]
      lifetime_detail::raiseNullObject(ConstructorId<Class>::function, where);
  }
  explicit OwnedValueProxy(T* native, Site where = Site::current()) : m_pOwnedObject(native) {
    if (!native) [[unlikely]]
      lifetime_detail::raiseNullObject(ConstructorId<Class>::function, where);
  }
  template <class Make>
  OwnedValueProxy(ConstructNative, Make&& make) : m_pOwnedObject(std::forward<Make>(make)()) {
    clr::GC::KeepAlive(this);
  }

  // Called from the class's unit, whose line the failure carries.
  T* getValidObject(Site where = Site::current()) const {
    if (!m_pOwnedObject) [[unlikely]]
      lifetime_detail::raiseDisposedObject(MemberId<Class, "getValidObject">::function, kDisposedMessage,
                                           where);
    return m_pOwnedObject;
  }

  // Each class of a chain runs its own release, named directly, then its base's Dispose(bool).
  void Dispose(bool disposing) override {
    if (disposing) {
      OwnedValueProxy::ReleaseUnmanagedResources(true);
      return;
    }
    disposeChain([this] { OwnedValueProxy::ReleaseUnmanagedResources(false); },
                 [this] { clr::Object::Finalize(); });
  }

  T* m_pOwnedObject;
};

}  // namespace corebrix
