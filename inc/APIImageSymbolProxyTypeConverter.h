#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImageSymbolProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIImageSymbolProxyTypeConverter
    : corebrix::BorrowedThroughMap<ImageSymbol, Quandrel::Zarpo::Proxy::DB::ImageTypeProxy> {
  static constexpr std::string_view kName = "APIImageSymbolProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ImageSymbol> {
  using type = APIImageSymbolProxyTypeConverter;
};
