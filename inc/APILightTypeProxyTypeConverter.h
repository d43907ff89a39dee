#pragma once
// Handed over in an owner; the class has one proxy class and no run-time class, so the proxy is built
// directly and owns it.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightTypeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightTypeProxyTypeConverter
    : corebrix::OwnedDirect<LightType, Quandrel::Zarpo::Proxy::DB::Lighting::LightTypeProxy> {
  static constexpr std::string_view kName = "APILightTypeProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LightType> {
  using type = APILightTypeProxyTypeConverter;
};
