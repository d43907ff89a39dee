#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIDBViewDraftingProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewDraftingProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewDrafting, Quandrel::Zarpo::Proxy::DB::ViewSheetProxy> {
  static constexpr std::string_view kName = "APIDBViewDraftingProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewDrafting> {
  using type = APIDBViewDraftingProxyTypeConverter;
};
