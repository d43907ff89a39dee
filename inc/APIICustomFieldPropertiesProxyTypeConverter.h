#pragma once
// An add-in's custom-field properties: out to native code in a new bridge, back as the add-in's
// own object, or wrapped when the implementation is native.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIICustomFieldPropertiesProxy.h"
#include "runtime/InterfaceConverter.h"

#include <string_view>

struct APIICustomFieldPropertiesProxyTypeConverter
    : corebrix::InterfaceToNative<APIICustomFieldPropertiesProxyTypeConverter, ICustomFieldProperties,
                                  Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesBase>,
      corebrix::InterfaceToManaged<ICustomFieldProperties,
                                   Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesBase,
                                   Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesNativeWrapper> {
  static constexpr std::string_view kName = "APIICustomFieldPropertiesProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  using InterfaceToManaged::NativeToManaged;
  // The owner keeps the interface.
  static void NativeToManaged(const Owner<ICustomFieldProperties>& owner,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesBase>& out) {
    NativeToManaged(owner.get(), out);
  }
};

template <>
struct corebrix::LeafConverter<ICustomFieldProperties> {
  using type = APIICustomFieldPropertiesProxyTypeConverter;
  static constexpr bool isInterface = true;
};
