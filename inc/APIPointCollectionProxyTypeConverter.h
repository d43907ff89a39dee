#pragma once
// Points read from a cloud are handed over in an owner to a proxy that owns them.

#include <corebrixdb/Site.h>
#include <scancloudapi/PointCollectionProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointCollectionProxyTypeConverter
    : corebrix::OwnedDirect<PointCollection, Quandrel::Zarpo::Proxy::DB::PointCollectionProxy> {
  static constexpr std::string_view kName = "APIPointCollectionProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<PointCollection> {
  using type = APIPointCollectionProxyTypeConverter;
};
