#pragma once
// New options are handed over in an owner; the proxy of their registered class takes them over.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APILinearDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILinearDimensionGeometryOptionsProxyTypeConverter
    : corebrix::OwnedThroughMap<LinearDimensionGeometryOptions,
                                Quandrel::Zarpo::Proxy::DB::LinearDimensionGeometryOptionsProxy> {
  static constexpr std::string_view kName = "APILinearDimensionGeometryOptionsProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LinearDimensionGeometryOptions> {
  using type = APILinearDimensionGeometryOptionsProxyTypeConverter;
};
