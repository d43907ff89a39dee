#pragma once
// A geometry object is lent to native calls, read-only or not; one handed over in an owner
// becomes the proxy of its most specific registered class, owning it.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/GeometryObjectProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGNodeProxyTypeConverter
    : corebrix::ConstRefConverter<
          APIGNodeProxyTypeConverter, GNode, Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy,
          &Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsConstGNode>,
      corebrix::RefConverter<APIGNodeProxyTypeConverter, GNode,
                             Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy,
                             &Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsGNode>,
      corebrix::OwnedThroughMap<GNode, Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy> {
  using corebrix::ConstRefConverter<
      APIGNodeProxyTypeConverter, GNode, Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy,
      &Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsConstGNode>::ManagedToNative;
  using corebrix::RefConverter<
      APIGNodeProxyTypeConverter, GNode, Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy,
      &Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsGNode>::ManagedToNative;
  static constexpr std::string_view kName = "APIGNodeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GNode> {
  using type = APIGNodeProxyTypeConverter;
};
