#pragma once
// Handed over in an owner; the class has one proxy class and no run-time class, so the proxy is built
// directly and owns it.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightGroupManagerProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightGroupManagerProxyTypeConverter
    : corebrix::OwnedDirect<LightGroupManager, Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupManagerProxy> {
  static constexpr std::string_view kName = "APILightGroupManagerProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LightGroupManager> {
  using type = APILightGroupManagerProxyTypeConverter;
};
