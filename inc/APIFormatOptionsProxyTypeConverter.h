#pragma once
// Format options are values: the proxy lends its own object, and receives a private copy of a
// native one.

#include <corebrixdb/ApiSupport.h>
#include <basekitapi/FormatOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIFormatOptionsProxyTypeConverter
    : corebrix::RefConverter<APIFormatOptionsProxyTypeConverter, FormatOptions,
                             Quandrel::Zarpo::Proxy::DB::FormatOptionsProxy,
                             &Quandrel::Zarpo::Proxy::DB::FormatOptionsProxy::getNativeObjectAsFormatOptions>,
      corebrix::Copied<FormatOptions, Quandrel::Zarpo::Proxy::DB::FormatOptionsProxy> {
  static constexpr std::string_view kName = "APIFormatOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<FormatOptions> {
  using type = APIFormatOptionsProxyTypeConverter;
};
