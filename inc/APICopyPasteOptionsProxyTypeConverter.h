/*
 * Selects, for CopyPasteOptions, a converter built on RefConverter alone, which is given the proxy
 * accessor that yields the native object as a template argument.
 */
#pragma once
// Paste options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/CopyPasteOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICopyPasteOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APICopyPasteOptionsProxyTypeConverter, CopyPasteOptions,
          Quandrel::Zarpo::Proxy::DB::CopyPasteOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::CopyPasteOptionsProxy::getNativeObjectAsCopyPasteOptions> {
  static constexpr std::string_view kName = "APICopyPasteOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// This specialization must be declared before any code that would implicitly instantiate
// LeafConverter for CopyPasteOptions, or the program is ill-formed.
template <>
struct corebrix::LeafConverter<CopyPasteOptions> {
  using type = APICopyPasteOptionsProxyTypeConverter;
};
