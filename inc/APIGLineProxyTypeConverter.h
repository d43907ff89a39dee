#pragma once
// A line is lent to native calls, read-only or not.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/LineProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGLineProxyTypeConverter
    : corebrix::ConstRefConverter<APIGLineProxyTypeConverter, GLine, Quandrel::Zarpo::Proxy::DB::LineProxy,
                                  &Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsConstGLine>,
      corebrix::RefConverter<APIGLineProxyTypeConverter, GLine, Quandrel::Zarpo::Proxy::DB::LineProxy,
                             &Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsGLine> {
  using corebrix::ConstRefConverter<
      APIGLineProxyTypeConverter, GLine, Quandrel::Zarpo::Proxy::DB::LineProxy,
      &Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsConstGLine>::ManagedToNative;
  using corebrix::RefConverter<
      APIGLineProxyTypeConverter, GLine, Quandrel::Zarpo::Proxy::DB::LineProxy,
      &Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsGLine>::ManagedToNative;
  static constexpr std::string_view kName = "APIGLineProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GLine> {
  using type = APIGLineProxyTypeConverter;
};
