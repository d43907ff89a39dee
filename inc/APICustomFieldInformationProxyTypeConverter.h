#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldInformationProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICustomFieldInformationProxyTypeConverter
    : corebrix::RefConverter<
          APICustomFieldInformationProxyTypeConverter, CustomFieldInformation,
          Quandrel::Zarpo::Proxy::DB::CustomFieldInformationProxy,
          &Quandrel::Zarpo::Proxy::DB::CustomFieldInformationProxy::getNativeObjectAsCustomFieldInformation>,
      corebrix::Copied<CustomFieldInformation, Quandrel::Zarpo::Proxy::DB::CustomFieldInformationProxy> {
  static constexpr std::string_view kName = "APICustomFieldInformationProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CustomFieldInformation> {
  using type = APICustomFieldInformationProxyTypeConverter;
};
