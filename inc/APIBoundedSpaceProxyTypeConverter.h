#pragma once
// A box is lent to native calls; a box handed over in an owner becomes a proxy that owns it.

#include <geomkit/Pick.h>
#include <basekitapi/BoundingBoxXYZProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIBoundedSpaceProxyTypeConverter
    : corebrix::RefConverter<APIBoundedSpaceProxyTypeConverter, BoundedSpace,
                             Quandrel::Zarpo::Proxy::DB::BoundingBoxXYZProxy,
                             &Quandrel::Zarpo::Proxy::DB::BoundingBoxXYZProxy::getNativeObjectAsBoundedSpace>,
      corebrix::OwnedDirect<BoundedSpace, Quandrel::Zarpo::Proxy::DB::BoundingBoxXYZProxy> {
  static constexpr std::string_view kName = "APIBoundedSpaceProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<BoundedSpace> {
  using type = APIBoundedSpaceProxyTypeConverter;
};
