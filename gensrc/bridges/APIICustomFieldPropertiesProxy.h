#pragma once
// What an add-in tells about one custom field of a schedule, across the boundary both ways.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/InterfaceBridges.h"
#include "gensrc/schedules/ICustomFieldPropertiesBase.h"
#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// A native implementation seen as the managed interface. It only watches the native object,
// which its implementer keeps.
class ICustomFieldPropertiesNativeWrapper
    : public corebrix::WeakOrOwnedProxy<ICustomFieldPropertiesNativeWrapper, ICustomFieldProperties,
                                        "Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesNativeWrapper">,
      public ICustomFieldPropertiesBase {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesNativeWrapper";

  explicit ICustomFieldPropertiesNativeWrapper(ICustomFieldProperties* object);

 protected:
  using WeakOrOwnedProxy::ReleaseUnmanagedResources;

 private:
  using WeakOrOwnedProxy::get_IsValidObject;
};

}  // namespace Quandrel::Zarpo::Proxy::DB

// The native side of an add-in's managed object: calls on the native interface go to it.
class ICustomFieldPropertiesBridge final
    : public corebrix::ManagedInterfaceBridge<ICustomFieldProperties,
                                              Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesBase> {
 public:
  using ManagedInterfaceBridge::ManagedInterfaceBridge;

  clr::Ref<Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesBase> getManagedICustomFieldProperties() const {
    return getManaged();
  }
};

namespace Quandrel::Zarpo::Proxy::DB {

// Wraps add-in objects of the interface in new native bridges; registered once, at load.
class ICustomFieldPropertiesBridgeCreator
    : public corebrix::BridgeCreator<ICustomFieldPropertiesBridgeCreator, ICustomFieldPropertiesBase,
                                     ::ICustomFieldPropertiesBridge> {};

}  // namespace Quandrel::Zarpo::Proxy::DB
