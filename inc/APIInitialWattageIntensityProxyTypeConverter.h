#pragma once
// The object lives in the InitialIntensity proxy; a proxy of another InitialIntensity kind lends a null
// pointer, not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "gensrc/lighting/APIInitialWattageIntensityProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIInitialWattageIntensityProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIInitialWattageIntensityProxyTypeConverter, InitialWattageIntensity,
          Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy, InitialIntensity,
          &Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy::getNativeObjectAsInitialIntensity> {
  static constexpr std::string_view kName = "APIInitialWattageIntensityProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<InitialWattageIntensity> {
  using type = APIInitialWattageIntensityProxyTypeConverter;
};
