#pragma once
// Command ids cross through their GUID. Every caller of this converter gives a descriptor, so a
// null id met without one is an internal error rather than a value to leave alone.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIExternalDataManagerCommandIdProxy.h"
#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIExternalDataManagerCommandIdProxyTypeConverter
    : corebrix::GuidIdToNative<APIExternalDataManagerCommandIdProxyTypeConverter,
                               ExternalDataManagerCommandId,
                               Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy>,
      corebrix::GuidIdToManaged<ExternalDataManagerCommandId,
                                Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy> {
  static constexpr std::string_view kName = "APIExternalDataManagerCommandIdProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
  [[noreturn]] static void rejectWithoutDescriptor() {
    throw corebrix::missingDescriptor(kName, kWithoutDescriptor, __FILE__, __LINE__);
  }

 private:
  static constexpr std::string_view kWithoutDescriptor =
      "A null command id was converted without an argument descriptor.";
};

template <>
struct corebrix::LeafConverter<ExternalDataManagerCommandId> {
  using type = APIExternalDataManagerCommandIdProxyTypeConverter;
};
