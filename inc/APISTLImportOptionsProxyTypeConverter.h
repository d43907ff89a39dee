/*
 * Makes the STLImportOptions converter reachable from the native type alone, and names the proxy
 * accessor that the conversion relies on.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/STLImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISTLImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APISTLImportOptionsProxyTypeConverter, STLImportOptions,
          Quandrel::Zarpo::Proxy::DB::STLImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::STLImportOptionsProxy::getNativeObjectAsSTLImportOptions> {
  static constexpr std::string_view kName = "APISTLImportOptionsProxyTypeConverter";
  // Keep the name and signature when editing: the base receives this struct as a template argument
  // and can call the function only by that name.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// A second specialization for the same native type would be a redefinition error.
template <>
struct corebrix::LeafConverter<STLImportOptions> {
  using type = APISTLImportOptionsProxyTypeConverter;
};
