#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleSortGroupFieldProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleSortGroupFieldProxyTypeConverter
    : corebrix::RefConverter<
          APIScheduleSortGroupFieldProxyTypeConverter, ScheduleSortGroupField,
          Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy,
          &Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy::getNativeObjectAsScheduleSortGroupField>,
      corebrix::Copied<ScheduleSortGroupField, Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy> {
  static constexpr std::string_view kName = "APIScheduleSortGroupFieldProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  using corebrix::Copied<ScheduleSortGroupField,
                         Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy>::NativeToManaged;
  // The caller's pointer variable is left as it is.
  static void NativeToManaged(ScheduleSortGroupField*& p,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy>& out) {
    corebrix::Copied<ScheduleSortGroupField, Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy>::
        NativeToManaged(static_cast<const ScheduleSortGroupField*>(p), out);
  }
};

template <>
struct corebrix::LeafConverter<ScheduleSortGroupField> {
  using type = APIScheduleSortGroupFieldProxyTypeConverter;
};
