#pragma once
// New options are handed over in an owner; the proxy of their registered class takes them over.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDiameterDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDiameterDimensionGeometryOptionsProxyTypeConverter
    : corebrix::OwnedThroughMap<DiameterDimensionGeometryOptions,
                                Quandrel::Zarpo::Proxy::DB::DiameterDimensionGeometryOptionsProxy> {
  static constexpr std::string_view kName = "APIDiameterDimensionGeometryOptionsProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DiameterDimensionGeometryOptions> {
  using type = APIDiameterDimensionGeometryOptionsProxyTypeConverter;
};
