/*
 * Gives HVACLoadScheduleElem its managed class over ElementProxy and adds one typed accessor to
 * it. The proxy stores only what its bases store, and the accessor derives the typed pointer from
 * the base's element.
 */
#pragma once
// HVACLoadScheduleElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class BuildingOperatingDayScheduleProxy
    : public corebrix::DerivedProxy<BuildingOperatingDayScheduleProxy, DB::ElementProxy,
                                    HVACLoadScheduleElem> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingDayScheduleProxy";

  using DerivedProxy::DerivedProxy;

  // Null for an element of another class.
  HVACLoadScheduleElem* getNativeObjectAsHVACLoadScheduleElem();
};

// The managed and native names differ completely, so both are needed to find this creator from
// either side.
inline constexpr auto& BuildingOperatingDayScheduleProxy_HVACLoadScheduleElem_Creator =
    create<BuildingOperatingDayScheduleProxy, HVACLoadScheduleElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
