/*
 * Connects OBJImportOptions with its proxy through a converter that RefConverter implements,
 * leaving only the name and the null rejection to be supplied here.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/OBJImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIOBJImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIOBJImportOptionsProxyTypeConverter, OBJImportOptions,
          Quandrel::Zarpo::Proxy::DB::OBJImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::OBJImportOptionsProxy::getNativeObjectAsOBJImportOptions> {
  static constexpr std::string_view kName = "APIOBJImportOptionsProxyTypeConverter";
  // Marked noreturn because it leaves only by throwing; a version that returned normally would
  // have undefined behavior. The descriptor passes on which argument was null.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<OBJImportOptions> {
  using type = APIOBJImportOptionsProxyTypeConverter;
};
