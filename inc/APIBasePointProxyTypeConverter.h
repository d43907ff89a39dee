#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIBasePointProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIBasePointProxyTypeConverter
    : corebrix::BorrowedThroughMap<BasePoint, Quandrel::Zarpo::Proxy::DB::BasePointProxy> {
  static constexpr std::string_view kName = "APIBasePointProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<BasePoint> {
  using type = APIBasePointProxyTypeConverter;
};
