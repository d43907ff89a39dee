/*
 * Joins two bases to convert CustomFieldNecessaryData in both directions: RefConverter reaches the
 * proxy's object through its accessor, and Copied handles the way back. The LeafConverter
 * specialization then makes the pair selectable by native type.
 */
#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldNecessaryDataProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// RefConverter receives this struct as its first argument, so the base can name the static members
// below without virtual calls; keep that argument equal to the struct's own name.
struct APICustomFieldNecessaryDataProxyTypeConverter
    : corebrix::RefConverter<APICustomFieldNecessaryDataProxyTypeConverter, CustomFieldNecessaryData,
                             Quandrel::Zarpo::Proxy::DB::CustomFieldNecessaryDataProxy,
                             &Quandrel::Zarpo::Proxy::DB::CustomFieldNecessaryDataProxy::
                                 getNativeObjectAsCustomFieldNecessaryData>,
      corebrix::Copied<CustomFieldNecessaryData, Quandrel::Zarpo::Proxy::DB::CustomFieldNecessaryDataProxy> {
  static constexpr std::string_view kName = "APICustomFieldNecessaryDataProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CustomFieldNecessaryData> {
  using type = APICustomFieldNecessaryDataProxyTypeConverter;
};
