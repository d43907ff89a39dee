#pragma once
// The server an add-in registers for the external data manager, across the boundary both ways.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/IExternalServerBase.h>
#include <dbapi/IExternalServerNativeWrapper.h>

#include "gensrc/bridges/InterfaceBridges.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::UI {

// The managed interface; an external data manager server is an external server.
class IExternalDataManagerServerBase : public virtual DB::IExternalServerBase {};

// A native server seen as the managed interface; the external-server base borrows it.
class IExternalDataManagerServerNativeWrapper : public DB::IExternalServerNativeWrapper,
                                                public IExternalDataManagerServerBase {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerNativeWrapper";
  using BaseType = DB::IExternalServerNativeWrapper;

  explicit IExternalDataManagerServerNativeWrapper(IExternalDataManagerServer* object);
};

}  // namespace Quandrel::Zarpo::Proxy::UI

// The native side of an add-in's managed object: calls on the native interface go to it.
class IExternalDataManagerServerBridge final
    : public corebrix::ManagedInterfaceBridge<IExternalDataManagerServer,
                                              Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerBase> {
 public:
  using ManagedInterfaceBridge::ManagedInterfaceBridge;

  clr::Ref<Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerBase> getManagedIExternalDataManagerServer()
      const {
    return getManaged();
  }
};

namespace Quandrel::Zarpo::Proxy::UI {

// Wraps add-in objects of the interface in new native bridges; registered once, at load.
class IExternalDataManagerServerBridgeCreator
    : public corebrix::BridgeCreator<IExternalDataManagerServerBridgeCreator, IExternalDataManagerServerBase,
                                     ::IExternalDataManagerServerBridge> {};

}  // namespace Quandrel::Zarpo::Proxy::UI
