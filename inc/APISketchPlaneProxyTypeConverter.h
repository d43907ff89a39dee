#pragma once
// Lent to native calls from the element proxy; a native one comes back in a new proxy of its
// registered class that borrows it from the document.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APISketchPlaneProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APISketchPlaneProxyTypeConverter
    : corebrix::RefConverter<APISketchPlaneProxyTypeConverter, SketchPlane,
                             Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy,
                             &Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy::getNativeObjectAsSketchPlane>,
      corebrix::BorrowedThroughMap<SketchPlane, Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy> {
  static constexpr std::string_view kName = "APISketchPlaneProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<SketchPlane> {
  using type = APISketchPlaneProxyTypeConverter;
};
