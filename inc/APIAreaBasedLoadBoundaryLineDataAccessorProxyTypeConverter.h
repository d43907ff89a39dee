#pragma once
// Handed over in an owner; the class has one proxy class, which is built directly and owns it.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter
    : corebrix::OwnedDirect<AreaBasedLoadBoundaryLineDataAccessor,
                            Quandrel::Zarpo::Proxy::DB::Electrical::AreaBasedLoadBoundaryLineDataProxy> {
  static constexpr std::string_view kName = "APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<AreaBasedLoadBoundaryLineDataAccessor> {
  using type = APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter;
};
