#pragma once
// Read-only access to the document of a document proxy, lent to queries.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/DocumentProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIControlledConstDocAccessProxyTypeConverter
    : corebrix::RefConverter<
          APIControlledConstDocAccessProxyTypeConverter, ControlledConstDocAccess,
          Quandrel::Zarpo::Proxy::DB::DocumentProxy,
          &Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsControlledConstDocAccess> {
  static constexpr std::string_view kName = "APIControlledConstDocAccessProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ControlledConstDocAccess> {
  using type = APIControlledConstDocAccessProxyTypeConverter;
};
