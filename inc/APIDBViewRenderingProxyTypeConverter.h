#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/site/APIDBViewRenderingProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewRenderingProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewRendering, Quandrel::Zarpo::Proxy::DB::ImageViewProxy> {
  static constexpr std::string_view kName = "APIDBViewRenderingProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewRendering> {
  using type = APIDBViewRenderingProxyTypeConverter;
};
