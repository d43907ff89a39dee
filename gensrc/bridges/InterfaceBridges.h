#pragma once
// What the add-in service bridges share. A native bridge implements a native interface by
// holding the add-in's managed object; a bridge creator, registered with the foundation's
// bridge registry for one managed interface type, wraps objects of that type in new bridges.
//
//   class ICustomFieldPropertiesBridge final
//       : public corebrix::ManagedInterfaceBridge<ICustomFieldProperties, DB::ICustomFieldPropertiesBase> {
//    public:
//     using ManagedInterfaceBridge::ManagedInterfaceBridge;
//     clr::Ref<DB::ICustomFieldPropertiesBase> getManagedICustomFieldProperties() const { return
//     getManaged(); }
//   };
//   class ICustomFieldPropertiesBridgeCreator
//       : public corebrix::BridgeCreator<ICustomFieldPropertiesBridgeCreator, ICustomFieldPropertiesBase,
//                                        ICustomFieldPropertiesBridge> {};

#include <clr/Object.h>
#include <clr/Type.h>
#include <foundation/InterfaceBridge.h>
#include <foundation/MapOfBridgeCreators.h>
#include <foundationnative/InterfaceBase.h>

#include <utility>

namespace corebrix {

template <class NativeInterface, class ManagedInterface>
class ManagedInterfaceBridge : public InterfaceBridge, public NativeInterface {
 public:
  explicit ManagedInterfaceBridge(clr::Ref<clr::Object> managed) noexcept
      : InterfaceBridge(std::move(managed)) {}

  // Serves calls only while the held object is one of the interface.
  bool isInterfaceValid() const override { return static_cast<bool>(getManaged()); }

 protected:
  clr::Ref<ManagedInterface> getManaged() const {
    return getManagedInterface().template as<ManagedInterface>();
  }
};

// Self keeps its one instance in s_bridgeCreator; create() runs once, at load.
template <class Self, class ManagedInterface, class Bridge>
class BridgeCreator : public Quandrel::Zarpo::Proxy::IBridgeCreator {
 public:
  static inline clr::Ref<Self> s_bridgeCreator;

  static void create() { s_bridgeCreator = clr::gcnew<Self>(); }

  void createBridge(OwnerInterfaceBase& result, const clr::Ref<clr::Object>& obj) override {
    if (obj.template is<ManagedInterface>()) {
      InterfaceBase* bridge = new Bridge(obj);
      result.reset(bridge);
    } else {
      result.reset();
    }
  }

 protected:
  BridgeCreator() {
    Quandrel::Zarpo::Proxy::MapOfBridgeCreators::add(clr::typeOf<ManagedInterface>(),
                                                     clr::Ref<IBridgeCreator>(this));
  }
};

}  // namespace corebrix
