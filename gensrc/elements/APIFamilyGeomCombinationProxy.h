#pragma once
// FamilyGeomCombination: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/CombinableElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GeomCombinationProxy : public corebrix::DerivedProxy<GeomCombinationProxy, CombinableElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GeomCombinationProxy";
  using BaseType = CombinableElementProxy;

  GeomCombinationProxy(FamilyGeomCombination* object, bool owned) : DerivedProxy(object, owned) {}
  explicit GeomCombinationProxy(FamilyGeomCombination* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  FamilyGeomCombination* getNativeObjectAsFamilyGeomCombination() const {
    return corebrix::downcast<FamilyGeomCombination*>(getNativeObjectAsElement());
  }
};

clr::Ref<clr::Object> GeomCombinationProxy_FamilyGeomCombination_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
