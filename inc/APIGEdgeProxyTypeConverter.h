#pragma once
// An edge is lent read-only to native calls.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/EdgeProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGEdgeProxyTypeConverter
    : corebrix::ConstRefConverter<APIGEdgeProxyTypeConverter, GEdge, Quandrel::Zarpo::Proxy::DB::EdgeProxy,
                                  &Quandrel::Zarpo::Proxy::DB::EdgeProxy::getNativeObjectAsConstGEdge> {
  static constexpr std::string_view kName = "APIGEdgeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GEdge> {
  using type = APIGEdgeProxyTypeConverter;
};
