/*
 * Ties the native ColorFillLegend to a managed proxy by way of DerivedProxy, with DB::ElementProxy
 * as the base that deals with the object.
 */
#pragma once
// ColorFillLegend: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ColorFillLegendProxy
    : public corebrix::DerivedProxy<ColorFillLegendProxy, DB::ElementProxy, ColorFillLegend> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ColorFillLegendProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound at compile time to the create instantiation for this pair of types.
inline constexpr auto& ColorFillLegendProxy_ColorFillLegend_Creator =
    create<ColorFillLegendProxy, ColorFillLegend>;

}  // namespace Quandrel::Zarpo::Proxy::DB
