#pragma once
// The object lives in the InitialIntensity proxy; a proxy of another InitialIntensity kind lends a null
// pointer, not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "gensrc/lighting/APIInitialFluxIntensityProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIInitialFluxIntensityProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIInitialFluxIntensityProxyTypeConverter, InitialFluxIntensity,
          Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy, InitialIntensity,
          &Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy::getNativeObjectAsInitialIntensity> {
  static constexpr std::string_view kName = "APIInitialFluxIntensityProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<InitialFluxIntensity> {
  using type = APIInitialFluxIntensityProxyTypeConverter;
};
