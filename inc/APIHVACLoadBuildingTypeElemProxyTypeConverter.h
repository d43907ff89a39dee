#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Analysis.h>

#include "gensrc/analysis/APIHVACLoadBuildingTypeElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIHVACLoadBuildingTypeElemProxyTypeConverter
    : corebrix::BorrowedThroughMap<HVACLoadBuildingTypeElem,
                                   Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadBuildingTypeProxy> {
  static constexpr std::string_view kName = "APIHVACLoadBuildingTypeElemProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<HVACLoadBuildingTypeElem> {
  using type = APIHVACLoadBuildingTypeElemProxyTypeConverter;
};
