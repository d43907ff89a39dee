/*
 * Connects SKPImportOptions to the proxy accessor that supplies it, with the choice made entirely
 * at compile time.
 */
#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/SKPImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// The accessor is a template argument, so renaming it or changing its signature in the proxy class
// shows up when this header is compiled.
struct APISKPImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APISKPImportOptionsProxyTypeConverter, SKPImportOptions,
          Quandrel::Zarpo::Proxy::DB::SKPImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::SKPImportOptionsProxy::getNativeObjectAsSKPImportOptions> {
  static constexpr std::string_view kName = "APISKPImportOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// The key is the plain native type; a const-qualified or pointer type would not match this
// specialization.
template <>
struct corebrix::LeafConverter<SKPImportOptions> {
  using type = APISKPImportOptionsProxyTypeConverter;
};
