#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewAnonDraftingProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewAnonDrafting, Quandrel::Zarpo::Proxy::DB::ViewDraftingProxy> {
  static constexpr std::string_view kName = "APIDBViewAnonDraftingProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewAnonDrafting> {
  using type = APIDBViewAnonDraftingProxyTypeConverter;
};
