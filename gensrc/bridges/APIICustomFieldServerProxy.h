#pragma once
// The server an add-in registers to compute custom schedule fields: bridged to the native side.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/InterfaceBridges.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The managed interface the add-in implements.
class ICustomFieldServerBase : public virtual clr::Object {};

}  // namespace Quandrel::Zarpo::Proxy::DB

// The native side of an add-in's managed object: calls on the native interface go to it.
class ICustomFieldServerBridge final
    : public corebrix::ManagedInterfaceBridge<ICustomFieldServer,
                                              Quandrel::Zarpo::Proxy::DB::ICustomFieldServerBase> {
 public:
  using ManagedInterfaceBridge::ManagedInterfaceBridge;

  clr::Ref<Quandrel::Zarpo::Proxy::DB::ICustomFieldServerBase> getManagedICustomFieldServer() const {
    return getManaged();
  }
};

namespace Quandrel::Zarpo::Proxy::DB {

// Wraps add-in objects of the interface in new native bridges; registered once, at load.
class ICustomFieldServerBridgeCreator
    : public corebrix::BridgeCreator<ICustomFieldServerBridgeCreator, ICustomFieldServerBase,
                                     ::ICustomFieldServerBridge> {};

}  // namespace Quandrel::Zarpo::Proxy::DB
