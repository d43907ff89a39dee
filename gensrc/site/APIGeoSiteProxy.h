#pragma once
// The site: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SiteLocationProxy : public corebrix::DerivedProxy<SiteLocationProxy, DB::ElementTypeProxy, GeoSite> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SiteLocationProxy";

  using DerivedProxy::DerivedProxy;

  // Null for an object of another class.
  GeoSite* getNativeObjectAsGeoSite() const {
    return corebrix::downcast<GeoSite*>(getNativeObjectAsElementType());
  }
};

inline constexpr auto& SiteLocationProxy_GeoSite_Creator = create<SiteLocationProxy, GeoSite>;

}  // namespace Quandrel::Zarpo::Proxy::DB
