#pragma once
// The site location is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIGeoSiteProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIGeoSiteProxyTypeConverter
    : corebrix::RefConverter<APIGeoSiteProxyTypeConverter, GeoSite,
                             Quandrel::Zarpo::Proxy::DB::SiteLocationProxy,
                             &Quandrel::Zarpo::Proxy::DB::SiteLocationProxy::getNativeObjectAsGeoSite>,
      corebrix::BorrowedThroughMap<GeoSite, Quandrel::Zarpo::Proxy::DB::SiteLocationProxy> {
  static constexpr std::string_view kName = "APIGeoSiteProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<GeoSite> {
  using type = APIGeoSiteProxyTypeConverter;
};
