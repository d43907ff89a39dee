#pragma once
// A value: the proxy lends its own object to native calls and takes over a clone of a native one.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIToleranceParamProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIToleranceParamProxyTypeConverter
    : corebrix::RefConverter<
          APIToleranceParamProxyTypeConverter, ToleranceParam,
          Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy,
          &Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy::getNativeObjectAsToleranceParam>,
      corebrix::Cloned<ToleranceParam, Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy> {
  static constexpr std::string_view kName = "APIToleranceParamProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ToleranceParam> {
  using type = APIToleranceParamProxyTypeConverter;
};
