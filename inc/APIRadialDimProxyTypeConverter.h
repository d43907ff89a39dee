#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIRadialDimProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIRadialDimProxyTypeConverter
    : corebrix::BorrowedThroughMap<RadialDim, Quandrel::Zarpo::Proxy::DB::RadialDimensionProxy> {
  static constexpr std::string_view kName = "APIRadialDimProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<RadialDim> {
  using type = APIRadialDimProxyTypeConverter;
};
