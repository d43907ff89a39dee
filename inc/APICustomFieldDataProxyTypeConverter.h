#pragma once
// Handed over in an owner; the class has one proxy class, which is built directly and owns it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldDataProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICustomFieldDataProxyTypeConverter
    : corebrix::OwnedDirect<CustomFieldData, Quandrel::Zarpo::Proxy::DB::CustomFieldDataProxy> {
  static constexpr std::string_view kName = "APICustomFieldDataProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<CustomFieldData> {
  using type = APICustomFieldDataProxyTypeConverter;
};
