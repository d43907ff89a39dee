#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIAngularDimProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIAngularDimProxyTypeConverter
    : corebrix::BorrowedThroughMap<AngularDim, Quandrel::Zarpo::Proxy::DB::AngularDimensionProxy> {
  static constexpr std::string_view kName = "APIAngularDimProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<AngularDim> {
  using type = APIAngularDimProxyTypeConverter;
};
