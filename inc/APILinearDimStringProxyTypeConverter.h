#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APILinearDimStringProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILinearDimStringProxyTypeConverter
    : corebrix::BorrowedThroughMap<LinearDimString, Quandrel::Zarpo::Proxy::DB::LinearDimensionProxy> {
  static constexpr std::string_view kName = "APILinearDimStringProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LinearDimString> {
  using type = APILinearDimStringProxyTypeConverter;
};
