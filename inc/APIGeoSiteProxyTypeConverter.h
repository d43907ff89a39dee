/*
 * Pairs a lending base for arguments with a borrowing base for results, so neither direction
 * copies the site.
 */
#pragma once
// The site location is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIGeoSiteProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The two bases supply differently named functions, so no using declarations are needed; two bases
// that both supplied ManagedToNative would need them, as in the arc converter.
struct APIGeoSiteProxyTypeConverter
    : corebrix::RefConverter<APIGeoSiteProxyTypeConverter, GeoSite,
                             Quandrel::Zarpo::Proxy::DB::SiteLocationProxy,
                             &Quandrel::Zarpo::Proxy::DB::SiteLocationProxy::getNativeObjectAsGeoSite>,
      corebrix::BorrowedThroughMap<GeoSite, Quandrel::Zarpo::Proxy::DB::SiteLocationProxy> {
  static constexpr std::string_view kName = "APIGeoSiteProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GeoSite> {
  using type = APIGeoSiteProxyTypeConverter;
};
