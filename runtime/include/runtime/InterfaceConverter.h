#pragma once
// The interface kind of leaf converter: a managed add-in object goes to native code in a new
// native bridge, and a native interface comes back as the managed object behind its bridge or
// in a new managed wrapper. A converter of one add-in interface is then a few lines:
//
//   struct APIICustomFieldPropertiesProxyTypeConverter
//       : corebrix::InterfaceToNative<APIICustomFieldPropertiesProxyTypeConverter, ICustomFieldProperties,
//                                     DB::ICustomFieldPropertiesBase>,
//         corebrix::InterfaceToManaged<ICustomFieldProperties, DB::ICustomFieldPropertiesBase,
//                                      DB::ICustomFieldPropertiesNativeWrapper> {
//     static constexpr std::string_view kName = "APIICustomFieldPropertiesProxyTypeConverter";
//     [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) { ... }
//   };
//   template <> struct corebrix::LeafConverter<ICustomFieldProperties> {
//     using type = APIICustomFieldPropertiesProxyTypeConverter;
//     static constexpr bool isInterface = true;
//   };

#include <clr/Object.h>
#include <clr/Type.h>
#include <foundation/InterfaceBridge.h>
#include <foundation/MapOfBridgeCreators.h>
#include <foundationnative/InterfaceBase.h>

#include "runtime/Conversion.h"

namespace corebrix {

// Managed to native: a new bridge around the object, which the receiving native code owns.
// An object that is not of the interface, or an interface without a registered creator, gives
// a null pointer.
template <class Self, class N, class M>
struct InterfaceToNative {
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ArgDescriptor* d) {
    if (!referenceRule<Self>(isNullManaged(m), out, d)) return;
    OwnerInterfaceBase bridge;
    Quandrel::Zarpo::Proxy::MapOfBridgeCreators::createBridge(bridge, m, clr::typeOf<M>());
    N* p = dynamic_cast<N*>(bridge.get());
    // Let go only of a bridge that is the interface: anything else stays in the local owner and
    // is deleted with it instead of leaking.
    if (p) (void)bridge.relinquish();
    *out = p;
  }
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ManagedDescriptor& p) {
    withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

// Native to managed: the managed object behind a bridge, when it is an M; a new Wrapper around
// a native implementation; null for a null or no longer valid interface.
template <class N, class M, class Wrapper>
struct InterfaceToManaged {
  static void NativeToManaged(N* p, clr::Ref<M>& out) {
    out = nullptr;
    if (!p) return;
    if (!static_cast<const InterfaceBase*>(p)->isInterfaceValid()) return;
    if (auto* bridge = dynamic_cast<InterfaceBridge*>(p)) {
      out = bridge->getManagedInterface().template as<M>();
      return;
    }
    out = clr::gcnew<Wrapper>(p);
  }
};

}  // namespace corebrix
