/*
 * Sets up the managed proxy for dimensions between DB::ElementProxy and the proxies of particular
 * kinds, such as linear and radial ones.
 */
#pragma once
// Dimensions; each kind of dimension derives from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// A change to the constructors or base here reaches the proxies that derive from it.
class DimensionProxy : public corebrix::DerivedProxy<DimensionProxy, DB::ElementProxy, Dimension> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DimensionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& DimensionProxy_Dimension_Creator = create<DimensionProxy, Dimension>;

}  // namespace Quandrel::Zarpo::Proxy::DB
