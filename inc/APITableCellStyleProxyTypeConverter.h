#pragma once
// A cell style: the proxy lends its own object, and receives a clone of a native one, never the
// table's own style.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/TableCellStyleProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APITableCellStyleProxyTypeConverter
    : corebrix::RefConverter<
          APITableCellStyleProxyTypeConverter, TableCellStyle,
          Quandrel::Zarpo::Proxy::DB::TableCellStyleProxy,
          &Quandrel::Zarpo::Proxy::DB::TableCellStyleProxy::getNativeObjectAsTableCellStyle>,
      corebrix::Cloned<TableCellStyle, Quandrel::Zarpo::Proxy::DB::TableCellStyleProxy> {
  static constexpr std::string_view kName = "APITableCellStyleProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<TableCellStyle> {
  using type = APITableCellStyleProxyTypeConverter;
};
