/*
 * Gives managed code a typed view of a FamilyGeomCombination, adding to the combinable-element
 * base only a class name, the inherited constructors and a checked accessor for the native
 * pointer.
 */
#pragma once
// FamilyGeomCombination: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/CombinableElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GeomCombinationProxy
    : public corebrix::DerivedProxy<GeomCombinationProxy, CombinableElementProxy, FamilyGeomCombination> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GeomCombinationProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  FamilyGeomCombination* getNativeObjectAsFamilyGeomCombination() const {
    // Cast afresh from the base's pointer on each call, so no second pointer has to be kept in
    // step.
    return corebrix::downcast<FamilyGeomCombination*>(getNativeObjectAsElement());
  }
};

inline constexpr auto& GeomCombinationProxy_FamilyGeomCombination_Creator =
    create<GeomCombinationProxy, FamilyGeomCombination>;

}  // namespace Quandrel::Zarpo::Proxy::DB
