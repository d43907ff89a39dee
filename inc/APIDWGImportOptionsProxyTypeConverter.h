/*
 * Selects, for DWGImportOptions, a converter that reaches the native options through the accessor
 * of DWGImportOptionsProxy, with RefConverter as its single base.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/DWGImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDWGImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIDWGImportOptionsProxyTypeConverter, DWGImportOptions,
          Quandrel::Zarpo::Proxy::DB::DWGImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::DWGImportOptionsProxy::getNativeObjectAsDWGImportOptions> {
  static constexpr std::string_view kName = "APIDWGImportOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// The match is on the exact type DWGImportOptions; a class derived from it would not pick up this
// specialization and would need its own.
template <>
struct corebrix::LeafConverter<DWGImportOptions> {
  using type = APIDWGImportOptionsProxyTypeConverter;
};
