#pragma once
// The object lives in the LightShape proxy; a proxy of another LightShape kind lends a null pointer,
// not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APICircleLightShapeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICircleLightShapeProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APICircleLightShapeProxyTypeConverter, CircleLightShape,
          Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy, LightShape,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy::getNativeObjectAsLightShape> {
  static constexpr std::string_view kName = "APICircleLightShapeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CircleLightShape> {
  using type = APICircleLightShapeProxyTypeConverter;
};
