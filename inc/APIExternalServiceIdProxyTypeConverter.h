#pragma once
// Service ids go into native calls through their GUID. Every caller of this converter gives a
// descriptor, so a null id met without one is an internal error rather than a value to leave
// alone.

#include <corebrixdb/Bridges.h>
#include <dbapi/ExternalServiceIdProxy.h>

#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIExternalServiceIdProxyTypeConverter
    : corebrix::GuidIdToNative<APIExternalServiceIdProxyTypeConverter, ExternalServiceId,
                               Quandrel::Zarpo::Proxy::DB::ExternalServiceIdProxy> {
  static constexpr std::string_view kName = "APIExternalServiceIdProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
  [[noreturn]] static void rejectWithoutDescriptor() {
    throw corebrix::missingDescriptor(kName, kWithoutDescriptor, __FILE__, __LINE__);
  }

 private:
  static constexpr std::string_view kWithoutDescriptor =
      "A null service id was converted without an argument descriptor.";
};

template <>
struct corebrix::LeafConverter<ExternalServiceId> {
  using type = APIExternalServiceIdProxyTypeConverter;
};
