/*
 * Ties the native Viewport type to its proxy: RefConverter is told which accessor yields the
 * pointer, and LeafConverter names the resulting converter.
 */
#pragma once
// A viewport is lent to native calls from its proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/ViewportProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// The struct passes itself as the first argument, which puts the static kName and rejectNull
// within the base's reach.
struct APIViewportProxyTypeConverter
    : corebrix::RefConverter<APIViewportProxyTypeConverter, Viewport,
                             Quandrel::Zarpo::Proxy::DB::ViewportProxy,
                             &Quandrel::Zarpo::Proxy::DB::ViewportProxy::getNativeObjectAsViewport> {
  static constexpr std::string_view kName = "APIViewportProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Viewport> {
  using type = APIViewportProxyTypeConverter;
};
