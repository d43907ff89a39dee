#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APISheetCollectionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISheetCollectionProxyTypeConverter
    : corebrix::BorrowedThroughMap<SheetCollection, Quandrel::Zarpo::Proxy::DB::SheetCollectionProxy> {
  static constexpr std::string_view kName = "APISheetCollectionProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<SheetCollection> {
  using type = APISheetCollectionProxyTypeConverter;
};
