/*
 * Binds ImageTypeOptions to its proxy class and to the getter that yields the native object, then
 * registers that converter as the LeafConverter type for ImageTypeOptions.
 */
#pragma once
// Image type options only go to native calls, lent from the proxy.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImageTypeOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIImageTypeOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIImageTypeOptionsProxyTypeConverter, ImageTypeOptions,
          Quandrel::Zarpo::Proxy::DB::ImageTypeOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::ImageTypeOptionsProxy::getNativeObjectAsImageTypeOptions> {
  static constexpr std::string_view kName = "APIImageTypeOptionsProxyTypeConverter";
  // nullRejected receives this header's file and line, so they point to the converter and not to
  // the calling code.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ImageTypeOptions> {
  using type = APIImageTypeOptionsProxyTypeConverter;
};
