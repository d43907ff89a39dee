#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the proxy
// of its registered class.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILossFactorProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILossFactorProxyTypeConverter
    : corebrix::RefConverter<
          APILossFactorProxyTypeConverter, LossFactor, Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy::getNativeObjectAsLossFactor>,
      corebrix::OwnedThroughMap<LossFactor, Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy> {
  static constexpr std::string_view kName = "APILossFactorProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<LossFactor> {
  using type = APILossFactorProxyTypeConverter;
};
