/*
 * Selects, for DimensionStyle, a converter that gets the native style from a DimensionTypeProxy;
 * note that the proxy class says Type where the native class, the accessor and the header say
 * Style.
 */
#pragma once
// Dimension styles only go to native calls, lent from the proxy.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDimensionStyleProxyTypeConverter
    : corebrix::RefConverter<
          APIDimensionStyleProxyTypeConverter, DimensionStyle, Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy,
          &Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy::getNativeObjectAsDimensionStyle> {
  static constexpr std::string_view kName = "APIDimensionStyleProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Keyed by the native type, not by DimensionTypeProxy.
template <>
struct corebrix::LeafConverter<DimensionStyle> {
  using type = APIDimensionStyleProxyTypeConverter;
};
