#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Analysis.h>

#include "gensrc/analysis/APIHVACLoadSpaceTypeElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIHVACLoadSpaceTypeElemProxyTypeConverter
    : corebrix::BorrowedThroughMap<HVACLoadSpaceTypeElem,
                                   Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadSpaceTypeProxy> {
  static constexpr std::string_view kName = "APIHVACLoadSpaceTypeElemProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<HVACLoadSpaceTypeElem> {
  using type = APIHVACLoadSpaceTypeElemProxyTypeConverter;
};
