/*
 * Defines the managed class of the general load type, which the building type and space type
 * proxies use as their base.
 */
#pragma once
// HVACLoadTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

// A change to its constructors reaches both derived proxies, since they inherit theirs through
// DerivedProxy.
class HVACLoadTypeProxy
    : public corebrix::DerivedProxy<HVACLoadTypeProxy, DB::ElementProxy, HVACLoadTypeElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadTypeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& HVACLoadTypeProxy_HVACLoadTypeElem_Creator =
    create<HVACLoadTypeProxy, HVACLoadTypeElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
