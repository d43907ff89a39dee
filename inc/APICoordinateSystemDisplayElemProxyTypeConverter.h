#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APICoordinateSystemDisplayElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICoordinateSystemDisplayElemProxyTypeConverter
    : corebrix::BorrowedThroughMap<CoordinateSystemDisplayElem,
                                   Quandrel::Zarpo::Proxy::DB::InternalOriginProxy> {
  static constexpr std::string_view kName = "APICoordinateSystemDisplayElemProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<CoordinateSystemDisplayElem> {
  using type = APICoordinateSystemDisplayElemProxyTypeConverter;
};
