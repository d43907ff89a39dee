#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIGeoLocationProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGeoLocationProxyTypeConverter
    : corebrix::BorrowedThroughMap<GeoLocation, Quandrel::Zarpo::Proxy::DB::ProjectLocationProxy> {
  static constexpr std::string_view kName = "APIGeoLocationProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<GeoLocation> {
  using type = APIGeoLocationProxyTypeConverter;
};
