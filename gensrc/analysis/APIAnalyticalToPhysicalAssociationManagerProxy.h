/*
 * Gives the native manager a managed class over ElementProxy and names the creator that builds it.
 * The class adds no state, and its constructors come from DerivedProxy.
 */
#pragma once
// AnalyticalToPhysicalAssociationManager: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

class AnalyticalToPhysicalAssociationManagerProxy
    : public corebrix::DerivedProxy<AnalyticalToPhysicalAssociationManagerProxy, DB::ElementProxy,
                                    AnalyticalToPhysicalAssociationManager> {
 public:
  // Spells out the namespace and class name by hand, so a rename must change it too.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalToPhysicalAssociationManagerProxy";

  using DerivedProxy::DerivedProxy;
};

// COREBRIX_REGISTER pastes this name from the proxy and native names.
inline constexpr auto&
    AnalyticalToPhysicalAssociationManagerProxy_AnalyticalToPhysicalAssociationManager_Creator =
        create<AnalyticalToPhysicalAssociationManagerProxy, AnalyticalToPhysicalAssociationManager>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
