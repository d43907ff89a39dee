#pragma once
// A plane is lent to native calls; one handed over in an owner becomes the proxy of its
// registered class, owning it.

#include <geomkit/Geometry.h>
#include <geomkitapi/PlaneProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPlaneProxyTypeConverter
    : corebrix::RefConverter<APIPlaneProxyTypeConverter, Plane, Quandrel::Zarpo::Proxy::DB::PlaneProxy,
                             &Quandrel::Zarpo::Proxy::DB::PlaneProxy::getNativeObjectAsPlane>,
      corebrix::OwnedThroughMap<Plane, Quandrel::Zarpo::Proxy::DB::PlaneProxy> {
  static constexpr std::string_view kName = "APIPlaneProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Plane> {
  using type = APIPlaneProxyTypeConverter;
};
