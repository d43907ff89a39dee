#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Analysis.h>

#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIAnalyticalToPhysicalAssociationManagerProxyTypeConverter
    : corebrix::BorrowedThroughMap<
          AnalyticalToPhysicalAssociationManager,
          Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalToPhysicalAssociationManagerProxy> {
  static constexpr std::string_view kName = "APIAnalyticalToPhysicalAssociationManagerProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<AnalyticalToPhysicalAssociationManager> {
  using type = APIAnalyticalToPhysicalAssociationManagerProxyTypeConverter;
};
