#pragma once
// An arc is lent to native calls, read-only or not.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/ArcProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGArcProxyTypeConverter
    : corebrix::ConstRefConverter<APIGArcProxyTypeConverter, GArc, Quandrel::Zarpo::Proxy::DB::ArcProxy,
                                  &Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsConstGArc>,
      corebrix::RefConverter<APIGArcProxyTypeConverter, GArc, Quandrel::Zarpo::Proxy::DB::ArcProxy,
                             &Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsGArc> {
  using corebrix::ConstRefConverter<
      APIGArcProxyTypeConverter, GArc, Quandrel::Zarpo::Proxy::DB::ArcProxy,
      &Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsConstGArc>::ManagedToNative;
  using corebrix::RefConverter<APIGArcProxyTypeConverter, GArc, Quandrel::Zarpo::Proxy::DB::ArcProxy,
                               &Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsGArc>::ManagedToNative;
  static constexpr std::string_view kName = "APIGArcProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GArc> {
  using type = APIGArcProxyTypeConverter;
};
