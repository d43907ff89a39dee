/*
 * Joins two independent bases under one converter for SpotElevationStyle, one for each direction
 * of travel.
 */
#pragma once
// The element type is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APISpotElevationStyleProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The proxy class is SpotDimensionTypeProxy, whose name differs from the native type's; both bases
// must name the same pair, or the two directions would disagree.
struct APISpotElevationStyleProxyTypeConverter
    : corebrix::RefConverter<
          APISpotElevationStyleProxyTypeConverter, SpotElevationStyle,
          Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy,
          &Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy::getNativeObjectAsSpotElevationStyle>,
      corebrix::BorrowedThroughMap<SpotElevationStyle, Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy> {
  static constexpr std::string_view kName = "APISpotElevationStyleProxyTypeConverter";
  // Serves the proxy-to-native direction, where RefConverter is given this struct as its first
  // argument.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<SpotElevationStyle> {
  using type = APISpotElevationStyleProxyTypeConverter;
};
