#pragma once
// Handed over in an owner; the class has one proxy class and no run-time class, so the proxy is built
// directly and owns it.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightGroupProxyProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightGroupProxyProxyTypeConverter
    : corebrix::OwnedDirect<::LightGroupProxy, Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupProxy> {
  static constexpr std::string_view kName = "APILightGroupProxyProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<::LightGroupProxy> {
  using type = APILightGroupProxyProxyTypeConverter;
};
