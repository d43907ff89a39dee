#pragma once
// New options are handed over in an owner; the proxy of their registered class takes them over.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIRadialDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIRadialDimensionGeometryOptionsProxyTypeConverter
    : corebrix::OwnedThroughMap<RadialDimensionGeometryOptions,
                                Quandrel::Zarpo::Proxy::DB::RadialDimensionGeometryOptionsProxy> {
  static constexpr std::string_view kName = "APIRadialDimensionGeometryOptionsProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<RadialDimensionGeometryOptions> {
  using type = APIRadialDimensionGeometryOptionsProxyTypeConverter;
};
