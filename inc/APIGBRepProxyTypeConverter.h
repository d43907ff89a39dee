#pragma once
// A solid is lent read-only to native calls; a native one comes back as a proxy that owns a copy
// of it, since the solids native code hands out belong to objects a caller may release first.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/SolidProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGBRepProxyTypeConverter
    : corebrix::ConstRefConverter<APIGBRepProxyTypeConverter, GBRep, Quandrel::Zarpo::Proxy::DB::SolidProxy,
                                  &Quandrel::Zarpo::Proxy::DB::SolidProxy::getNativeObjectAsConstGBRep>,
      corebrix::Copied<GBRep, Quandrel::Zarpo::Proxy::DB::SolidProxy> {
  static constexpr std::string_view kName = "APIGBRepProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GBRep> {
  using type = APIGBRepProxyTypeConverter;
};
