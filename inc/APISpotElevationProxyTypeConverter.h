#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APISpotElevationProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISpotElevationProxyTypeConverter
    : corebrix::BorrowedThroughMap<SpotElevation, Quandrel::Zarpo::Proxy::DB::SpotDimensionProxy> {
  static constexpr std::string_view kName = "APISpotElevationProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<SpotElevation> {
  using type = APISpotElevationProxyTypeConverter;
};
