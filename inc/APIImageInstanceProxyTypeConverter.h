#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImageInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIImageInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<ImageInstance, Quandrel::Zarpo::Proxy::DB::ImageInstanceProxy> {
  static constexpr std::string_view kName = "APIImageInstanceProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ImageInstance> {
  using type = APIImageInstanceProxyTypeConverter;
};
