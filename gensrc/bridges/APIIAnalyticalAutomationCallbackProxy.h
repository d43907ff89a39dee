#pragma once
// The callback of an analytical automation client, across the boundary both ways.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/InterfaceBridges.h"
#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

// The managed interface the add-in implements.
class IAnalyticalAutomationCallbackBase : public virtual clr::Object {};

// A native implementation seen as the managed interface. It only watches the native object,
// which its implementer keeps.
class IAnalyticalAutomationCallbackNativeWrapper
    : public corebrix::WeakOrOwnedProxy<
          IAnalyticalAutomationCallbackNativeWrapper, IAnalyticalAutomationCallback,
          "Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackNativeWrapper">,
      public IAnalyticalAutomationCallbackBase {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackNativeWrapper";

  explicit IAnalyticalAutomationCallbackNativeWrapper(IAnalyticalAutomationCallback* object);

 protected:
  using WeakOrOwnedProxy::ReleaseUnmanagedResources;

 private:
  using WeakOrOwnedProxy::get_IsValidObject;
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure

// The native side of an add-in's managed object: calls on the native interface go to it.
class IAnalyticalAutomationCallbackBridge final
    : public corebrix::ManagedInterfaceBridge<
          IAnalyticalAutomationCallback,
          Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBase> {
 public:
  using ManagedInterfaceBridge::ManagedInterfaceBridge;

  clr::Ref<Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBase>
  getManagedIAnalyticalAutomationCallback() const {
    return getManaged();
  }
};

namespace Quandrel::Zarpo::Proxy::DB::Structure {

// Wraps add-in objects of the interface in new native bridges; registered once, at load.
class IAnalyticalAutomationCallbackBridgeCreator
    : public corebrix::BridgeCreator<IAnalyticalAutomationCallbackBridgeCreator,
                                     IAnalyticalAutomationCallbackBase,
                                     ::IAnalyticalAutomationCallbackBridge> {};

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
