#pragma once
// Handed over in an owner; the class has one proxy class and no run-time class, so the proxy is built
// directly and owns it.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightFamilyProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightFamilyProxyTypeConverter
    : corebrix::OwnedDirect<LightFamily, Quandrel::Zarpo::Proxy::DB::Lighting::LightFamilyProxy> {
  static constexpr std::string_view kName = "APILightFamilyProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LightFamily> {
  using type = APILightFamilyProxyTypeConverter;
};
