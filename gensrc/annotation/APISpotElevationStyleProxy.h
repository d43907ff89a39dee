#pragma once
// Spot-elevation styles.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "runtime/OwnedValueProxy.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SpotDimensionTypeProxy : public corebrix::DerivedProxy<SpotDimensionTypeProxy, DimensionTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SpotDimensionTypeProxy";
  using BaseType = DimensionTypeProxy;

  SpotDimensionTypeProxy(SpotElevationStyle* object, bool owned);

  // Null for an object of another class.
  SpotElevationStyle* getNativeObjectAsSpotElevationStyle() const {
    return corebrix::downcast<SpotElevationStyle*>(getNativeObjectAsDimensionStyle());
  }
};

clr::Ref<clr::Object> SpotDimensionTypeProxy_SpotElevationStyle_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
