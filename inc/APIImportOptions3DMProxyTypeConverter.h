/*
 * Maps ImportOptions3DM to a converter built on RefConverter alone, with the proxy's getter fixed
 * as a template argument at compile time.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/ImportOptions3DMProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// The struct passes itself as the first template argument, which lets the base use the static
// kName and rejectNull without virtual functions.
struct APIImportOptions3DMProxyTypeConverter
    : corebrix::RefConverter<
          APIImportOptions3DMProxyTypeConverter, ImportOptions3DM,
          Quandrel::Zarpo::Proxy::DB::ImportOptions3DMProxy,
          &Quandrel::Zarpo::Proxy::DB::ImportOptions3DMProxy::getNativeObjectAsImportOptions3DM> {
  static constexpr std::string_view kName = "APIImportOptions3DMProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ImportOptions3DM> {
  using type = APIImportOptions3DMProxyTypeConverter;
};
