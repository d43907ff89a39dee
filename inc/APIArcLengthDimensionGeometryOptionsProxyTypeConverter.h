#pragma once
// New options are handed over in an owner; the proxy of their registered class takes them over.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIArcLengthDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIArcLengthDimensionGeometryOptionsProxyTypeConverter
    : corebrix::OwnedThroughMap<ArcLengthDimensionGeometryOptions,
                                Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionGeometryOptionsProxy> {
  static constexpr std::string_view kName = "APIArcLengthDimensionGeometryOptionsProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ArcLengthDimensionGeometryOptions> {
  using type = APIArcLengthDimensionGeometryOptionsProxyTypeConverter;
};
