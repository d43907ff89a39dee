#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIZpoLinkInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIZpoLinkInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<ZpoLinkInstance, Quandrel::Zarpo::Proxy::DB::ZarpoLinkInstanceProxy> {
  static constexpr std::string_view kName = "APIZpoLinkInstanceProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ZpoLinkInstance> {
  using type = APIZpoLinkInstanceProxyTypeConverter;
};
