#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIMultiReferenceAnnotationProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIMultiReferenceAnnotationProxyTypeConverter
    : corebrix::BorrowedThroughMap<MultiReferenceAnnotation,
                                   Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationProxy> {
  static constexpr std::string_view kName = "APIMultiReferenceAnnotationProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<MultiReferenceAnnotation> {
  using type = APIMultiReferenceAnnotationProxyTypeConverter;
};
