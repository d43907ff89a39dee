#pragma once
// Placement options only go to native calls, lent from the proxy.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImagePlacementOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIImagePlacementOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIImagePlacementOptionsProxyTypeConverter, ImagePlacementOptions,
          Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy::getNativeObjectAsImagePlacementOptions> {
  static constexpr std::string_view kName = "APIImagePlacementOptionsProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ImagePlacementOptions> {
  using type = APIImagePlacementOptionsProxyTypeConverter;
};
