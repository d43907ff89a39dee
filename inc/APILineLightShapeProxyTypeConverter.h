#pragma once
// The object lives in the LightShape proxy; a proxy of another LightShape kind lends a null pointer,
// not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APILineLightShapeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILineLightShapeProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APILineLightShapeProxyTypeConverter, LineLightShape,
          Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy, LightShape,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy::getNativeObjectAsLightShape> {
  static constexpr std::string_view kName = "APILineLightShapeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<LineLightShape> {
  using type = APILineLightShapeProxyTypeConverter;
};
