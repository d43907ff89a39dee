#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the proxy
// of its registered class.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIInitialIntensityProxyTypeConverter
    : corebrix::RefConverter<
          APIInitialIntensityProxyTypeConverter, InitialIntensity,
          Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy,
          &Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy::getNativeObjectAsInitialIntensity>,
      corebrix::OwnedThroughMap<InitialIntensity,
                                Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy> {
  static constexpr std::string_view kName = "APIInitialIntensityProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<InitialIntensity> {
  using type = APIInitialIntensityProxyTypeConverter;
};
