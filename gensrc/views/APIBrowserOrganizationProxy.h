#pragma once
// How the project browser sorts views and sheets: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BrowserOrganizationProxy
    : public corebrix::DerivedProxy<BrowserOrganizationProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BrowserOrganizationProxy";
  using BaseType = DB::ElementTypeProxy;

  BrowserOrganizationProxy(BrowserOrganization* object, bool owned);
};

clr::Ref<clr::Object> BrowserOrganizationProxy_BrowserOrganization_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
