#pragma once
// An element is lent to native calls; a native one comes back as the proxy of its most
// specific registered class, borrowing it from its document.

#include <zarpodb/Element.h>
#include <dbapi/ElementProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIElementProxyTypeConverter
    : corebrix::RefConverter<APIElementProxyTypeConverter, Element, Quandrel::Zarpo::Proxy::DB::ElementProxy,
                             &Quandrel::Zarpo::Proxy::DB::ElementProxy::getNativeObjectAsElement>,
      corebrix::BorrowedThroughMap<Element, Quandrel::Zarpo::Proxy::DB::ElementProxy> {
  static constexpr std::string_view kName = "APIElementProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Element> {
  using type = APIElementProxyTypeConverter;
};
