#pragma once
// The element type is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APISpotElevationStyleProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APISpotElevationStyleProxyTypeConverter
    : corebrix::RefConverter<
          APISpotElevationStyleProxyTypeConverter, SpotElevationStyle,
          Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy,
          &Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy::getNativeObjectAsSpotElevationStyle>,
      corebrix::BorrowedThroughMap<SpotElevationStyle, Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy> {
  static constexpr std::string_view kName = "APISpotElevationStyleProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<SpotElevationStyle> {
  using type = APISpotElevationStyleProxyTypeConverter;
};
