#pragma once
// How the project browser sorts views and sheets: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BrowserOrganizationProxy
    : public corebrix::DerivedProxy<BrowserOrganizationProxy, DB::ElementTypeProxy, BrowserOrganization> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BrowserOrganizationProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& BrowserOrganizationProxy_BrowserOrganization_Creator =
    create<BrowserOrganizationProxy, BrowserOrganization>;

}  // namespace Quandrel::Zarpo::Proxy::DB
