/*
 * Joins two conversion kinds in one converter for MultiReferenceAnnotationOptions: RefConverter
 * handles the way in through the proxy's getter, and Cloned handles the way out. LeafConverter
 * then leads from the native type to both.
 */
#pragma once
// The options are a value: the proxy lends its own to native calls and owns a clone of native ones.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIMultiReferenceAnnotationOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// Because the proxy gets a clone, later changes made through it do not reach the native options it
// came from. RefConverter needs the getter, while Cloned is given only the two types.
struct APIMultiReferenceAnnotationOptionsProxyTypeConverter
    : corebrix::RefConverter<APIMultiReferenceAnnotationOptionsProxyTypeConverter,
                             MultiReferenceAnnotationOptions,
                             Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationOptionsProxy,
                             &Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationOptionsProxy::
                                 getNativeObjectAsMultiReferenceAnnotationOptions>,
      corebrix::Cloned<MultiReferenceAnnotationOptions,
                       Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationOptionsProxy> {
  static constexpr std::string_view kName = "APIMultiReferenceAnnotationOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<MultiReferenceAnnotationOptions> {
  using type = APIMultiReferenceAnnotationOptionsProxyTypeConverter;
};
