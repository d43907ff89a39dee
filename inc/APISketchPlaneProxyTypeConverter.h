#pragma once
// Lent to native calls from the element proxy; a native one comes back in a new proxy of its
// registered class that borrows it from the document.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APISketchPlaneProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISketchPlaneProxyTypeConverter
    : corebrix::RefConverter<APISketchPlaneProxyTypeConverter, SketchPlane,
                             Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy,
                             &Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy::getNativeObjectAsSketchPlane>,
      corebrix::BorrowedThroughMap<SketchPlane, Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy> {
  static constexpr std::string_view kName = "APISketchPlaneProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<SketchPlane> {
  using type = APISketchPlaneProxyTypeConverter;
};
