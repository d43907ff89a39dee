#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one. A null proxy is found with the proxy class's own equality operator.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APISchedulableFieldProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APISchedulableFieldProxyTypeConverter
    : corebrix::RefConverter<
          APISchedulableFieldProxyTypeConverter, SchedulableField,
          Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy,
          &Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy::getNativeObjectAsSchedulableField>,
      corebrix::Copied<SchedulableField, Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy> {
  static constexpr std::string_view kName = "APISchedulableFieldProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  using corebrix::Copied<SchedulableField,
                         Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy>::NativeToManaged;
  // The caller's pointer variable is left as it is.
  static void NativeToManaged(SchedulableField*& p,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy>& out) {
    corebrix::Copied<SchedulableField, Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy>::NativeToManaged(
        static_cast<const SchedulableField*>(p), out);
  }
};

template <>
struct corebrix::LeafConverter<SchedulableField> {
  using type = APISchedulableFieldProxyTypeConverter;
};
