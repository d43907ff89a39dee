/*
 * Ties ImagePlacementOptions to a converter that gets the native object by calling
 * getNativeObjectAsImagePlacementOptions on the proxy; its only base is RefConverter, so no
 * native-to-managed base is listed.
 */
#pragma once
// Placement options only go to native calls, lent from the proxy.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImagePlacementOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIImagePlacementOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APIImagePlacementOptionsProxyTypeConverter, ImagePlacementOptions,
          Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy::getNativeObjectAsImagePlacementOptions> {
  static constexpr std::string_view kName = "APIImagePlacementOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Has to be declared before the first use that would instantiate LeafConverter for
// ImagePlacementOptions, because a specialization that comes later makes the program ill-formed.
template <>
struct corebrix::LeafConverter<ImagePlacementOptions> {
  using type = APIImagePlacementOptionsProxyTypeConverter;
};
