/*
 * Ties ControlledConstDocAccess to a converter that obtains it from a DocumentProxy through
 * getNativeObjectAsControlledConstDocAccess; the struct itself adds no conversion back to a proxy.
 */
#pragma once
// Read-only access to the document of a document proxy, lent to queries.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/DocumentProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIControlledConstDocAccessProxyTypeConverter
    : corebrix::RefConverter<
          APIControlledConstDocAccessProxyTypeConverter, ControlledConstDocAccess,
          Quandrel::Zarpo::Proxy::DB::DocumentProxy,
          &Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsControlledConstDocAccess> {
  static constexpr std::string_view kName = "APIControlledConstDocAccessProxyTypeConverter";
  // Never returns: it ends in a throw, and since __FILE__ and __LINE__ expand here, the exception
  // is built with this header's position.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ControlledConstDocAccess> {
  using type = APIControlledConstDocAccessProxyTypeConverter;
};
