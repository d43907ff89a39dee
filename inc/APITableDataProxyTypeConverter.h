#pragma once
// The table data of a view comes back as a proxy that borrows it from the view.

#include <corebrixdb/Schedules.h>
#include <dbapi/TableDataProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APITableDataProxyTypeConverter
    : corebrix::BorrowedThroughMap<TableData, Quandrel::Zarpo::Proxy::DB::TableDataProxy> {
  static constexpr std::string_view kName = "APITableDataProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<TableData> {
  using type = APITableDataProxyTypeConverter;
};
