#pragma once
// AnalyticalToPhysicalAssociationManager: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

class AnalyticalToPhysicalAssociationManagerProxy
    : public corebrix::DerivedProxy<AnalyticalToPhysicalAssociationManagerProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalToPhysicalAssociationManagerProxy";
  using BaseType = DB::ElementProxy;

  AnalyticalToPhysicalAssociationManagerProxy(AnalyticalToPhysicalAssociationManager* object, bool owned);
};

clr::Ref<clr::Object>
AnalyticalToPhysicalAssociationManagerProxy_AnalyticalToPhysicalAssociationManager_Creator(void* native,
                                                                                           bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
