#pragma once
// A document is lent to native calls; a native one comes back as a proxy that borrows it.

#include <zarpodb/ADocument.h>
#include <dbapi/DocumentProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIADocumentProxyTypeConverter
    : corebrix::RefConverter<APIADocumentProxyTypeConverter, ADocument,
                             Quandrel::Zarpo::Proxy::DB::DocumentProxy,
                             &Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsADocument>,
      corebrix::BorrowedThroughMap<ADocument, Quandrel::Zarpo::Proxy::DB::DocumentProxy> {
  static constexpr std::string_view kName = "APIADocumentProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ADocument> {
  using type = APIADocumentProxyTypeConverter;
};
