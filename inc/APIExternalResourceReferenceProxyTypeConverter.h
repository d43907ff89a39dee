/*
 * One-directional conversion: RefConverter is the sole base, so this converter offers nothing that
 * turns a native reference into a proxy.
 */
#pragma once
// Resource references only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/ExternalResourceReferenceProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// Returning such references to managed code would need a second base, such as the Copied or Cloned
// used by other converters here, chosen by who is to own the native object.
struct APIExternalResourceReferenceProxyTypeConverter
    : corebrix::RefConverter<APIExternalResourceReferenceProxyTypeConverter, ExternalResourceReference,
                             Quandrel::Zarpo::Proxy::DB::ExternalResourceReferenceProxy,
                             &Quandrel::Zarpo::Proxy::DB::ExternalResourceReferenceProxy::
                                 getNativeObjectAsExternalResourceReference> {
  static constexpr std::string_view kName = "APIExternalResourceReferenceProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ExternalResourceReference> {
  using type = APIExternalResourceReferenceProxyTypeConverter;
};
