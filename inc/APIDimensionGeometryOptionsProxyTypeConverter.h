/*
 * Selects, for the general DimensionGeometryOptions type, a converter that obtains the native
 * object through the proxy's accessor; RefConverter is its single base.
 */
#pragma once
// Geometry options go to native calls lent from the proxy; each kind comes back through its own
// converter.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDimensionGeometryOptionsProxyTypeConverter
    : corebrix::RefConverter<APIDimensionGeometryOptionsProxyTypeConverter, DimensionGeometryOptions,
                             Quandrel::Zarpo::Proxy::DB::DimensionGeometryOptionsProxy,
                             &Quandrel::Zarpo::Proxy::DB::DimensionGeometryOptionsProxy::
                                 getNativeObjectAsDimensionGeometryOptions> {
  static constexpr std::string_view kName = "APIDimensionGeometryOptionsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Template specializations match the exact type, so this one does not cover
// ArcLengthDimensionGeometryOptions or DiameterDimensionGeometryOptions, which have their own
// specializations based on OwnedThroughMap.
template <>
struct corebrix::LeafConverter<DimensionGeometryOptions> {
  using type = APIDimensionGeometryOptionsProxyTypeConverter;
};
