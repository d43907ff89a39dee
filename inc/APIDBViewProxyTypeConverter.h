#pragma once
// A view is lent to native calls; a native one comes back as the proxy of its most specific
// registered class, borrowing it.

#include <zarpodb/DBView.h>
#include <dbapi/ViewProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewProxyTypeConverter
    : corebrix::RefConverter<APIDBViewProxyTypeConverter, DBView, Quandrel::Zarpo::Proxy::DB::ViewProxy,
                             &Quandrel::Zarpo::Proxy::DB::ViewProxy::getNativeObjectAsDBView>,
      corebrix::BorrowedThroughMap<DBView, Quandrel::Zarpo::Proxy::DB::ViewProxy> {
  static constexpr std::string_view kName = "APIDBViewProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<DBView> {
  using type = APIDBViewProxyTypeConverter;
};
