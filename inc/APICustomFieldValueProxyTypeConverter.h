#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldValueProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICustomFieldValueProxyTypeConverter
    : corebrix::RefConverter<
          APICustomFieldValueProxyTypeConverter, CustomFieldValue,
          Quandrel::Zarpo::Proxy::DB::CustomFieldValueProxy,
          &Quandrel::Zarpo::Proxy::DB::CustomFieldValueProxy::getNativeObjectAsCustomFieldValue>,
      corebrix::Copied<CustomFieldValue, Quandrel::Zarpo::Proxy::DB::CustomFieldValueProxy> {
  static constexpr std::string_view kName = "APICustomFieldValueProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CustomFieldValue> {
  using type = APICustomFieldValueProxyTypeConverter;
};
