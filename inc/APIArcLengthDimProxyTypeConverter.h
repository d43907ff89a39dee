#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIArcLengthDimProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIArcLengthDimProxyTypeConverter
    : corebrix::BorrowedThroughMap<ArcLengthDim, Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionProxy> {
  static constexpr std::string_view kName = "APIArcLengthDimProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ArcLengthDim> {
  using type = APIArcLengthDimProxyTypeConverter;
};
