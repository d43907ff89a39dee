#pragma once
// New options are handed over in an owner; the proxy of their registered class takes them over.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIAngularDimensionGeometryOptionsProxyTypeConverter
    : corebrix::OwnedThroughMap<AngularDimensionGeometryOptions,
                                Quandrel::Zarpo::Proxy::DB::AngularDimensionGeometryOptionsProxy> {
  static constexpr std::string_view kName = "APIAngularDimensionGeometryOptionsProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<AngularDimensionGeometryOptions> {
  using type = APIAngularDimensionGeometryOptionsProxyTypeConverter;
};
