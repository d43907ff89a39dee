#pragma once
// The object lives in the LossFactor proxy; a proxy of another LossFactor kind lends a null pointer,
// not an error.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILossFactorProxy.h"
#include "gensrc/lighting/APIBasicLossFactorProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIBasicLossFactorProxyTypeConverter
    : corebrix::DowncastRefConverter<
          APIBasicLossFactorProxyTypeConverter, BasicLossFactor,
          Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy, LossFactor,
          &Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy::getNativeObjectAsLossFactor> {
  static constexpr std::string_view kName = "APIBasicLossFactorProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<BasicLossFactor> {
  using type = APIBasicLossFactorProxyTypeConverter;
};
