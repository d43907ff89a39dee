/*
 * Selects, for DGNImportOptions, a converter whose single base, RefConverter, is given
 * DGNImportOptionsProxy and the accessor that yields the native options.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/DGNImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDGNImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIDGNImportOptionsProxyTypeConverter, DGNImportOptions,
          Quandrel::Zarpo::Proxy::DB::DGNImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::DGNImportOptionsProxy::getNativeObjectAsDGNImportOptions> {
  static constexpr std::string_view kName = "APIDGNImportOptionsProxyTypeConverter";
  // Takes the descriptor of the rejected argument and passes it with kName to nullRejected, whose
  // result is thrown, so control does not come back to the caller.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<DGNImportOptions> {
  using type = APIDGNImportOptionsProxyTypeConverter;
};
