#pragma once
// Proxy classes whose base is another proxy class, which holds the native object. Such a class
// says its names and nothing else:
//
//   class LevelProxy : public corebrix::DerivedProxy<LevelProxy, DatumPlaneProxy, Level> {
//    public:
//     static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelProxy";
//     using DerivedProxy::DerivedProxy;
//   };
//   inline constexpr auto& LevelProxy_Level_Creator = create<LevelProxy, Level>;
//
// The template names the base for Type.BaseType, keyed on Self: a class derived from Self that
// does not name its own base is refused where the alias is read, instead of reporting its
// grandparent as its base.

#include "runtime/DisposeChain.h"

namespace corebrix {

// A derived proxy that overrides no disposal: the base's Dispose(bool) is its own.
template <class Self, class Base, class Native>
class PlainDerivedProxy : public Base {
 public:
  using BaseType = Base;
  using BaseTypeOwner = Self;

  PlainDerivedProxy(Native* object, bool owned) : Base(object, owned) {}
  explicit PlainDerivedProxy(Native* object) : Base(object) {}
};

namespace derived_proxy_detail {

template <class B>
concept HasRelease = requires(B& base) {
  base.ReleaseUnmanagedResources(true);
};

// The stand-in release, which does nothing: it overrides the base's where the base has one (an
// owning or another derived proxy) and is introduced otherwise, marked as what it is in each case.
template <class B>
class ReleaseSlot : public B {
 public:
  using B::B;
  virtual void ReleaseUnmanagedResources(bool disposing) {}
};

template <HasRelease B>
class ReleaseSlot<B> : public B {
 public:
  using B::B;
  void ReleaseUnmanagedResources(bool disposing) override {}
};

}  // namespace derived_proxy_detail

// A derived proxy with a disposal of its own, which releases nothing: the base holds the object.
// Self may declare its own ReleaseUnmanagedResources(bool); the slot's, which does nothing, stands
// in otherwise.
template <class Self, class Base, class Native>
class DerivedProxy : public derived_proxy_detail::ReleaseSlot<PlainDerivedProxy<Self, Base, Native>> {
  using Slot = derived_proxy_detail::ReleaseSlot<PlainDerivedProxy<Self, Base, Native>>;

 public:
  using Base::Dispose;
  using Slot::Slot;

 protected:
  // Most derived first; the base's Dispose(bool) runs, called directly, even if this class's
  // own release throws.
  void Dispose(bool disposing) override {
    disposeChain(
        [this, disposing] { static_cast<Self*>(this)->ReleasingClass::ReleaseUnmanagedResources(disposing); },
        [this, disposing] { Base::Dispose(disposing); });
  }

 private:
  // Named in the call above instead of Self: after `->`, clang looks the qualifier up in Self's
  // own scope first, where a proxy may have a member named Self of its own.
  using ReleasingClass = Self;
};

}  // namespace corebrix
