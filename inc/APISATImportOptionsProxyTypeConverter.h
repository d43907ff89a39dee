/*
 * Selects, by the native type SATImportOptions, the converter that knows which proxy class and
 * accessor supply the native object.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/SATImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISATImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APISATImportOptionsProxyTypeConverter, SATImportOptions,
          Quandrel::Zarpo::Proxy::DB::SATImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::SATImportOptionsProxy::getNativeObjectAsSATImportOptions> {
  // Must follow the struct if it is renamed, because the text is passed to nullRejected as a plain
  // string.
  static constexpr std::string_view kName = "APISATImportOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    // __FILE__ and __LINE__ expand here, so they give this header's position, not the caller's.
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<SATImportOptions> {
  using type = APISATImportOptionsProxyTypeConverter;
};
