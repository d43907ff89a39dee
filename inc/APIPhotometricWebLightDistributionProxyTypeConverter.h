/*
 * Converts arguments of type PhotometricWebLightDistribution by way of the proxy for its base
 * kind, LightDistribution, and registers the result as the LeafConverter type.
 */
#pragma once
// The object lives in the LightDistribution proxy; a proxy of another LightDistribution kind lends a
// null pointer, not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "gensrc/lighting/APIPhotometricWebLightDistributionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The getter yields a LightDistribution, which is why that type is named beside the derived one:
// DowncastRefConverter has to narrow it. Native code that receives the pointer must allow for null
// when the kind does not match.
struct APIPhotometricWebLightDistributionProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIPhotometricWebLightDistributionProxyTypeConverter, PhotometricWebLightDistribution,
          Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy, LightDistribution,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy::getNativeObjectAsLightDistribution> {
  static constexpr std::string_view kName = "APIPhotometricWebLightDistributionProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PhotometricWebLightDistribution> {
  using type = APIPhotometricWebLightDistributionProxyTypeConverter;
};
