/*
 * Defines the space type's managed class beside the building type's, both over HVACLoadTypeProxy.
 */
#pragma once
// HVACLoadSpaceTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <foundation/APIObjectCreator.h>
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

// The template arguments are the class itself, its base proxy and its native class; the middle one
// decides the managed inheritance.
class HVACLoadSpaceTypeProxy
    : public corebrix::DerivedProxy<HVACLoadSpaceTypeProxy, HVACLoadTypeProxy, HVACLoadSpaceTypeElem> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadSpaceTypeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& HVACLoadSpaceTypeProxy_HVACLoadSpaceTypeElem_Creator =
    create<HVACLoadSpaceTypeProxy, HVACLoadSpaceTypeElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
