#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIColorFillLegendProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIColorFillLegendProxyTypeConverter
    : corebrix::BorrowedThroughMap<ColorFillLegend, Quandrel::Zarpo::Proxy::DB::ColorFillLegendProxy> {
  static constexpr std::string_view kName = "APIColorFillLegendProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ColorFillLegend> {
  using type = APIColorFillLegendProxyTypeConverter;
};
