/*
 * Supplies the converter for STEPImportOptions: the base class is given the proxy type and
 * accessor, and this struct adds the null report.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/STEPImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISTEPImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APISTEPImportOptionsProxyTypeConverter, STEPImportOptions,
          Quandrel::Zarpo::Proxy::DB::STEPImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::STEPImportOptionsProxy::getNativeObjectAsSTEPImportOptions> {
  static constexpr std::string_view kName = "APISTEPImportOptionsProxyTypeConverter";
  // Static, so the report needs no converter object; control never comes back to the caller, which
  // receives the exception made by nullRejected.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Without this, a lookup by STEPImportOptions would not reach the struct above.
template <>
struct corebrix::LeafConverter<STEPImportOptions> {
  using type = APISTEPImportOptionsProxyTypeConverter;
};
