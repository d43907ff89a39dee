#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIIndependentTagProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIIndependentTagProxyTypeConverter
    : corebrix::BorrowedThroughMap<IndependentTag, Quandrel::Zarpo::Proxy::DB::IndependentTagProxy> {
  static constexpr std::string_view kName = "APIIndependentTagProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<IndependentTag> {
  using type = APIIndependentTagProxyTypeConverter;
};
