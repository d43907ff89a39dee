#pragma once
// Lent to native calls from the element proxy; a native one comes back in a new proxy of its
// registered class that borrows it from the document.

#include <corebrixdb/Datums.h>

#include "gensrc/elements/APIGridProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGridProxyTypeConverter
    : corebrix::RefConverter<APIGridProxyTypeConverter, Grid, Quandrel::Zarpo::Proxy::DB::GridProxy,
                             &Quandrel::Zarpo::Proxy::DB::GridProxy::getNativeObjectAsGrid>,
      corebrix::BorrowedThroughMap<Grid, Quandrel::Zarpo::Proxy::DB::GridProxy> {
  static constexpr std::string_view kName = "APIGridProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Grid> {
  using type = APIGridProxyTypeConverter;
};
