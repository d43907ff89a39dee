/*
 * Defines the building type's managed class as a kind of HVACLoadTypeProxy, so code written for
 * the general load type accepts it too.
 */
#pragma once
// HVACLoadBuildingTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <foundation/APIObjectCreator.h>
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class HVACLoadBuildingTypeProxy
    : public corebrix::DerivedProxy<HVACLoadBuildingTypeProxy, HVACLoadTypeProxy, HVACLoadBuildingTypeElem> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadBuildingTypeProxy";

  using DerivedProxy::DerivedProxy;
};

// The name holds the proxy and the native class, which differ in the Elem ending; the registration
// macro needs both.
inline constexpr auto& HVACLoadBuildingTypeProxy_HVACLoadBuildingTypeElem_Creator =
    create<HVACLoadBuildingTypeProxy, HVACLoadBuildingTypeElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
