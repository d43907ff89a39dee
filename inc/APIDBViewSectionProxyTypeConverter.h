#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIDBViewSectionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewSectionProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewSection, Quandrel::Zarpo::Proxy::DB::ViewSectionProxy> {
  static constexpr std::string_view kName = "APIDBViewSectionProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewSection> {
  using type = APIDBViewSectionProxyTypeConverter;
};
