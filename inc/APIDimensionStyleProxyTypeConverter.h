#pragma once
// Dimension styles only go to native calls, lent from the proxy.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIDimensionStyleProxyTypeConverter
    : corebrix::RefConverter<
          APIDimensionStyleProxyTypeConverter, DimensionStyle, Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy,
          &Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy::getNativeObjectAsDimensionStyle> {
  static constexpr std::string_view kName = "APIDimensionStyleProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<DimensionStyle> {
  using type = APIDimensionStyleProxyTypeConverter;
};
