#pragma once
// An orientation is a value: the proxy lends its own to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIViewOrientation3DProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIViewOrientation3DProxyTypeConverter
    : corebrix::RefConverter<
          APIViewOrientation3DProxyTypeConverter, ViewOrientation3D,
          Quandrel::Zarpo::Proxy::DB::ViewOrientation3DProxy,
          &Quandrel::Zarpo::Proxy::DB::ViewOrientation3DProxy::getNativeObjectAsViewOrientation3D>,
      corebrix::Copied<ViewOrientation3D, Quandrel::Zarpo::Proxy::DB::ViewOrientation3DProxy> {
  static constexpr std::string_view kName = "APIViewOrientation3DProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ViewOrientation3D> {
  using type = APIViewOrientation3DProxyTypeConverter;
};
