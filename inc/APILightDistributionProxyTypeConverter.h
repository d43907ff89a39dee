#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the proxy
// of its registered class.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILightDistributionProxyTypeConverter
    : corebrix::RefConverter<
          APILightDistributionProxyTypeConverter, LightDistribution,
          Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy::getNativeObjectAsLightDistribution>,
      corebrix::OwnedThroughMap<LightDistribution,
                                Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy> {
  static constexpr std::string_view kName = "APILightDistributionProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<LightDistribution> {
  using type = APILightDistributionProxyTypeConverter;
};
