#pragma once
// A viewport is lent to native calls from its proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/ViewportProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIViewportProxyTypeConverter
    : corebrix::RefConverter<APIViewportProxyTypeConverter, Viewport,
                             Quandrel::Zarpo::Proxy::DB::ViewportProxy,
                             &Quandrel::Zarpo::Proxy::DB::ViewportProxy::getNativeObjectAsViewport> {
  static constexpr std::string_view kName = "APIViewportProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<Viewport> {
  using type = APIViewportProxyTypeConverter;
};
