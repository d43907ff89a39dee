#pragma once
// A curve loop is lent to native calls; one handed over in an owner becomes the proxy of its
// registered class, owning it.

#include <geomkit/Geometry.h>
#include <geomkitapi/CurveLoopProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICurveLoopProxyTypeConverter
    : corebrix::RefConverter<APICurveLoopProxyTypeConverter, CurveLoop,
                             Quandrel::Zarpo::Proxy::DB::CurveLoopProxy,
                             &Quandrel::Zarpo::Proxy::DB::CurveLoopProxy::getNativeObjectAsCurveLoop>,
      corebrix::OwnedThroughMap<CurveLoop, Quandrel::Zarpo::Proxy::DB::CurveLoopProxy> {
  static constexpr std::string_view kName = "APICurveLoopProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CurveLoop> {
  using type = APICurveLoopProxyTypeConverter;
};
