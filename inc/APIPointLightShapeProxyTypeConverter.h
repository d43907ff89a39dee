#pragma once
// The object lives in the LightShape proxy; a proxy of another LightShape kind lends a null pointer,
// not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APIPointLightShapeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointLightShapeProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIPointLightShapeProxyTypeConverter, PointLightShape,
          Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy, LightShape,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy::getNativeObjectAsLightShape> {
  static constexpr std::string_view kName = "APIPointLightShapeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PointLightShape> {
  using type = APIPointLightShapeProxyTypeConverter;
};
