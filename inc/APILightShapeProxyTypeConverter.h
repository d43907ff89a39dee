#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the proxy
// of its registered class.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightShapeProxyTypeConverter
    : corebrix::RefConverter<
          APILightShapeProxyTypeConverter, LightShape, Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy::getNativeObjectAsLightShape>,
      corebrix::OwnedThroughMap<LightShape, Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy> {
  static constexpr std::string_view kName = "APILightShapeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<LightShape> {
  using type = APILightShapeProxyTypeConverter;
};
