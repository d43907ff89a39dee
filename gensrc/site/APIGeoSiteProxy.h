#pragma once
// The site: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SiteLocationProxy : public corebrix::DerivedProxy<SiteLocationProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SiteLocationProxy";
  using BaseType = DB::ElementTypeProxy;

  SiteLocationProxy(GeoSite* object, bool owned);

  // Null for an object of another class.
  GeoSite* getNativeObjectAsGeoSite() const {
    return corebrix::downcast<GeoSite*>(getNativeObjectAsElementType());
  }
};

clr::Ref<clr::Object> SiteLocationProxy_GeoSite_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
