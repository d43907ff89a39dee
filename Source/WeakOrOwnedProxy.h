#pragma once
// Standalone proxies that either own their native object (made by the proxy, or handed over by a
// native call) or watch one that the database owns through a managed weak pointer. Members reach
// the object through getValidObject(): the owned one first, else the watched one, whose absence
// fails with the weak pointer's two failures (there is no disposed-object message here).
//
//   // APILevelAssociationCellProxy.h
//   class LevelAssociationDataProxy
//       : public corebrix::WeakOrOwnedProxy<LevelAssociationDataProxy, LevelAssociationCell,
//                                           "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy"> {
//    public:
//     LevelAssociationDataProxy(LevelAssociationCell* object, bool owned);
//     explicit LevelAssociationDataProxy(LevelAssociationCell* object);
//     LevelAssociationCell* getNativeObjectAsLevelAssociationCell() { return getValidObject(); }
//   };
//
//   // APILevelAssociationCellProxy.cpp: the null check's identity carries this unit and line.
//   LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object, bool owned)
//       : WeakOrOwnedProxy(object, owned) {}
//   LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object)
//       : WeakOrOwnedProxy(object) {}
//
// WeakOrOwnedApiProxy is the same over the foundation's APIObjectProxy, whose Dispose() and
// finalizer it keeps. A public constructor owns what the native construction routine makes:
//   : WeakOrOwnedProxy(corebrix::constructNative, [&] { return ImageTypeOptions_constructor(...); })

#include <clr/GC.h>
#include <foundation/APIObjectProxy.h>
#include <foundation/DisposableObject.h>

#include "Source/CorebrixDBAPIManagedWeakPointer.h"
#include "runtime/DisposeChain.h"
#include "runtime/Hospice.h"
#include "runtime/OwnedValueProxy.h"
#include "runtime/Site.h"

#include <type_traits>
#include <utility>

namespace corebrix {

namespace lifetime_detail {

// What both kinds share; Root is DisposableObject or APIObjectProxy.
template <class Derived, class T, FixedString Class, class Root>
class WeakOrOwnedCore : public Root {
  static constexpr bool kOnApiObject = std::is_base_of_v<Quandrel::Zarpo::Proxy::APIObjectProxy, Root>;

 public:
  using native_type = T;
  using weak_pointer_type = Quandrel::Zarpo::CorebrixDBAPIManagedWeakPointer<T>;

  static bool get_IsValidObject(const clr::Ref<Derived>& self) {
    const WeakOrOwnedCore& proxy = *self;
    const bool valid = proxy.m_pOwnedObject != nullptr || proxy.weakPointer().isValid();
    clr::GC::KeepAlive(&proxy);
    return valid;
  }

 protected:
  // The release rule; each kind declares it as its ReleaseUnmanagedResources(bool).
  void releaseOwnedObject(bool disposing) { releaseOwned(m_pOwnedObject, disposing); }

  // The weak pointer comes first; an owning proxy's holds a null link.
  WeakOrOwnedCore(T* native, bool owned, const Site& where)
      : m_wpRefObject(clr::gcnew<weak_pointer_type>(owned ? nullptr : native)),
        m_pOwnedObject(owned ? native : nullptr) {
    // A borrowing proxy's finalization has nothing to release (its weak pointer is finalized on
    // its own), so only an owning one is registered for it.
    if (!owned) clr::GC::SuppressFinalize(this);
    if (!native) [[unlikely]] {
      abandonConstruction();
      raiseNullObject(ConstructorId<Class>::function, where);
    }
  }
  template <class Make>
  WeakOrOwnedCore(ConstructNative, Make&& make)
      : m_wpRefObject(clr::gcnew<weak_pointer_type>()), m_pOwnedObject(nullptr) {
    try {
      m_pOwnedObject = std::forward<Make>(make)();
      m_wpRefObject->assign(nullptr);
    } catch (...) {
      // A proxy that fails to construct is never finalized: what it already owns goes now.
      releaseOwned(m_pOwnedObject, true);
      abandonConstruction();
      throw;
    }
    clr::GC::KeepAlive(this);
  }

  T* getValidObject() const {
    T* p = m_pOwnedObject ? m_pOwnedObject : weakPointer().getValidPtr();
    clr::GC::KeepAlive(this);
    return p;
  }

  // Made by every constructor before anything else and never reset (const): never null.
  const clr::Ref<weak_pointer_type> m_wpRefObject;
  T* m_pOwnedObject;

 private:
  // For the hot paths: the handle's null test could never fail.
  weak_pointer_type& weakPointer() const noexcept { return *m_wpRefObject.get(); }

  // Undoes what the constructor made before its failure propagates.
  void abandonConstruction() {
    if constexpr (kOnApiObject) {
      disposeChain([this] { Root::Dispose(true); }, [this] { m_wpRefObject->Dispose(); });
    } else {
      m_wpRefObject->Dispose();
    }
  }
};

}  // namespace lifetime_detail

template <class Derived, class T, FixedString Class>
class WeakOrOwnedProxy
    : public lifetime_detail::WeakOrOwnedCore<Derived, T, Class, Quandrel::Zarpo::Proxy::DisposableObject> {
  using Core = lifetime_detail::WeakOrOwnedCore<Derived, T, Class, Quandrel::Zarpo::Proxy::DisposableObject>;

 public:
  using Quandrel::Zarpo::Proxy::DisposableObject::Dispose;

  virtual void ReleaseUnmanagedResources(bool disposing) { this->releaseOwnedObject(disposing); }

 protected:
  WeakOrOwnedProxy(T* native, bool owned, Site where = Site::current()) : Core(native, owned, where) {}
  // Borrows: watches native.
  explicit WeakOrOwnedProxy(T* native, Site where = Site::current()) : Core(native, false, where) {}
  template <class Make>
  WeakOrOwnedProxy(ConstructNative tag, Make&& make) : Core(tag, std::forward<Make>(make)) {}

  // The finalization path leaves the weak pointer to its own finalizer.
  void Dispose(bool disposing) override {
    if (disposing) {
      disposeChain([this] { WeakOrOwnedProxy::ReleaseUnmanagedResources(true); },
                   [this] { this->m_wpRefObject->Dispose(); });
    } else {
      disposeChain([this] { WeakOrOwnedProxy::ReleaseUnmanagedResources(false); },
                   [this] { clr::Object::Finalize(); });
    }
  }
};

template <class Derived, class T, FixedString Class>
class WeakOrOwnedApiProxy
    : public lifetime_detail::WeakOrOwnedCore<Derived, T, Class, Quandrel::Zarpo::Proxy::APIObjectProxy> {
  using Core = lifetime_detail::WeakOrOwnedCore<Derived, T, Class, Quandrel::Zarpo::Proxy::APIObjectProxy>;
  using Base = Quandrel::Zarpo::Proxy::APIObjectProxy;

 public:
  // Dispose() and the finalizer are the base's; they call Dispose(bool) below.
  using Base::Dispose;

  virtual void ReleaseUnmanagedResources(bool disposing) { this->releaseOwnedObject(disposing); }

 protected:
  // The base's release hook without arguments stays beside this one.
  using Base::ReleaseUnmanagedResources;
  WeakOrOwnedApiProxy(T* native, bool owned, Site where = Site::current()) : Core(native, owned, where) {}
  explicit WeakOrOwnedApiProxy(T* native, Site where = Site::current()) : Core(native, false, where) {}
  template <class Make>
  WeakOrOwnedApiProxy(ConstructNative tag, Make&& make) : Core(tag, std::forward<Make>(make)) {}

  // Each step runs even if the one before it failed.
  void Dispose(bool disposing) override {
    if (disposing) {
      disposeChain(
          [this] {
            disposeChain([this] { WeakOrOwnedApiProxy::ReleaseUnmanagedResources(true); },
                         [this] { Base::Dispose(true); });
          },
          [this] { this->m_wpRefObject->Dispose(); });
    } else {
      disposeChain([this] { WeakOrOwnedApiProxy::ReleaseUnmanagedResources(false); },
                   [this] { Base::Dispose(false); });
    }
  }
};

}  // namespace corebrix
