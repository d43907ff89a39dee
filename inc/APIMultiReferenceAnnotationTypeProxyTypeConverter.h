/*
 * Serves MultiReferenceAnnotationType in both directions from one struct, with RefConverter for
 * arguments and BorrowedThroughMap for results, and selects it through LeafConverter.
 */
#pragma once
// The element type is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIMultiReferenceAnnotationTypeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The returned proxy does not own the element type, so it must not be used after the native object
// is gone. Only the RefConverter base takes this struct as an argument, so kName and rejectNull
// are within its reach.
struct APIMultiReferenceAnnotationTypeProxyTypeConverter
    : corebrix::RefConverter<APIMultiReferenceAnnotationTypeProxyTypeConverter, MultiReferenceAnnotationType,
                             Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationTypeProxy,
                             &Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationTypeProxy::
                                 getNativeObjectAsMultiReferenceAnnotationType>,
      corebrix::BorrowedThroughMap<MultiReferenceAnnotationType,
                                   Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationTypeProxy> {
  static constexpr std::string_view kName = "APIMultiReferenceAnnotationTypeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<MultiReferenceAnnotationType> {
  using type = APIMultiReferenceAnnotationTypeProxyTypeConverter;
};
