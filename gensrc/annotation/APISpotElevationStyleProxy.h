/*
 * Adds a spot-elevation layer to the dimension style proxy. The object still sits in the element
 * type base, so the typed getter works its way down through the getter of DimensionTypeProxy.
 */
#pragma once
// Spot-elevation styles.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SpotDimensionTypeProxy
    : public corebrix::DerivedProxy<SpotDimensionTypeProxy, DimensionTypeProxy, SpotElevationStyle> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy";

  using DerivedProxy::DerivedProxy;

  // Null for an object of another class.
  SpotElevationStyle* getNativeObjectAsSpotElevationStyle() const {
    // The second of two narrowing steps: element type to DimensionStyle in the base getter, then
    // DimensionStyle to SpotElevationStyle here.
    return corebrix::downcast<SpotElevationStyle*>(getNativeObjectAsDimensionStyle());
  }
};

inline constexpr auto& SpotDimensionTypeProxy_SpotElevationStyle_Creator =
    create<SpotDimensionTypeProxy, SpotElevationStyle>;

}  // namespace Quandrel::Zarpo::Proxy::DB
