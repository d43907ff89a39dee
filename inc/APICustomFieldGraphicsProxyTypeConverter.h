#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldGraphicsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICustomFieldGraphicsProxyTypeConverter
    : corebrix::RefConverter<
          APICustomFieldGraphicsProxyTypeConverter, CustomFieldGraphics,
          Quandrel::Zarpo::Proxy::DB::CustomFieldGraphicsProxy,
          &Quandrel::Zarpo::Proxy::DB::CustomFieldGraphicsProxy::getNativeObjectAsCustomFieldGraphics>,
      corebrix::Copied<CustomFieldGraphics, Quandrel::Zarpo::Proxy::DB::CustomFieldGraphicsProxy> {
  static constexpr std::string_view kName = "APICustomFieldGraphicsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CustomFieldGraphics> {
  using type = APICustomFieldGraphicsProxyTypeConverter;
};
