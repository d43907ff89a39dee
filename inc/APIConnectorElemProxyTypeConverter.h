#pragma once
// Lent to native calls from the element proxy; a native one comes back in a new proxy of its
// registered class that borrows it from the document.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIConnectorElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIConnectorElemProxyTypeConverter
    : corebrix::RefConverter<
          APIConnectorElemProxyTypeConverter, ConnectorElem,
          Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy,
          &Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy::getNativeObjectAsConnectorElem>,
      corebrix::BorrowedThroughMap<ConnectorElem, Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy> {
  static constexpr std::string_view kName = "APIConnectorElemProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ConnectorElem> {
  using type = APIConnectorElemProxyTypeConverter;
};
