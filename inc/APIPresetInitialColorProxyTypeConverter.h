#pragma once
// The object lives in the InitialColor proxy; a proxy of another InitialColor kind lends a null
// pointer, not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialColorProxy.h"
#include "gensrc/lighting/APIPresetInitialColorProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPresetInitialColorProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIPresetInitialColorProxyTypeConverter, PresetInitialColor,
          Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy, InitialColor,
          &Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy::getNativeObjectAsInitialColor> {
  static constexpr std::string_view kName = "APIPresetInitialColorProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PresetInitialColor> {
  using type = APIPresetInitialColorProxyTypeConverter;
};
