/*
 * Output-only conversion, built on the shared GUID-to-id template and registered under the native
 * type.
 */
#pragma once
// Resource types come out of native calls through their GUID.

#include <corebrixdb/Bridges.h>
#include <dbapi/ExternalResourceTypeProxy.h>

#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// With no managed-to-native base there is no argument to reject, hence no rejectNull here, unlike
// the id converters that derive from GuidIdToNative.
struct APIExternalResourceTypeProxyTypeConverter
    : corebrix::GuidIdToManaged<ExternalResourceType, Quandrel::Zarpo::Proxy::DB::ExternalResourceTypeProxy> {
  static constexpr std::string_view kName = "APIExternalResourceTypeProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ExternalResourceType> {
  using type = APIExternalResourceTypeProxyTypeConverter;
};
