#pragma once
// The registration tables that every proxy library of the process shares: the runtime map
// (native run-time class to the creator of its proxy) and the two type maps (proxy type to
// native class, proxy type to proxy type). Libraries fill them from static initialisers while
// they load; the storage is built on first use and never destroyed, so it is ready for the
// first initialiser of any library and outlives the last lookup.

#include <clr/Object.h>
#include <foundation/APIObjectCreator.h>
#include <foundation/APIUnmanagedBox.h>

#include <string>
#include <vector>

class ARuntimeClass;
namespace clr {
class Type;
}

using APITypeBox = APIUnmanagedBox<clr::Type, APIUnmanagedBoxComparators::ByHashCode>;

class InternalAPIObjectRuntimeMap {
 public:
  // The creator for the object's most derived registered class; defined by the proxy runtime.
  template <class T>
  static APIObjectCreator getAPIObjectCreator(T* object);

 private:
  // The one crs::Map<const ARuntimeClass*, APIObjectCreator> of the process, untyped.
  static void* getObjectRuntimeMap();
  // The record of the root class AObject.
  static const ARuntimeClass* getAObjectRuntimeClass();
};

// Each constructor makes one registration; a static of this class per registration makes them
// at load. A registration the tables refuse throws clr::InvalidOperationException, so the
// loading library fails: a null record, creator or type; a key already registered with a
// different value. Registering the same key and value again changes nothing.
class InternalAPIMapsInitializer {
 public:
  // The creator under the class's record in the runtime map. A null entry that a lookup left
  // for the class is filled.
  InternalAPIMapsInitializer(const ARuntimeClass* runtimeClass, APIObjectCreator creator);
  // Proxy type to native class.
  InternalAPIMapsInitializer(APITypeBox proxyType, const ARuntimeClass* runtimeClass);
  // Proxy type to another proxy type.
  InternalAPIMapsInitializer(APITypeBox proxyType, APITypeBox targetType);

  // One accepted registration, for tests of registration order.
  struct Registration {
    enum class Kind { Creator, TypeToNativeClass, TypeToProxyType };
    Kind kind;
    std::string key;    // the native class's persistent name, or the proxy type's full name
    std::string value;  // empty for a creator; the native class's name or the target type's name
    friend bool operator==(const Registration&, const Registration&) = default;
  };
  // Every accepted registration of the process so far, in order.
  static std::vector<Registration> registrationsForTests();
};

// Readers of the type maps, for the foundation's users and tests.
class InternalAPITypeMaps {
 public:
  // The native class registered for proxyType, or null.
  static const ARuntimeClass* nativeClassOf(const clr::Ref<clr::Type>& proxyType);
  // The proxy type registered for proxyType, or null.
  static clr::Ref<clr::Type> proxyTypeOf(const clr::Ref<clr::Type>& proxyType);
};
