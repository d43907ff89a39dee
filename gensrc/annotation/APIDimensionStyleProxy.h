/*
 * Pairs the native DimensionStyle with a managed element type proxy. The base chain holds the
 * object as an element type, and the typed getter narrows it on request.
 */
#pragma once
// Dimension styles; spot-dimension styles derive from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DimensionTypeProxy
    : public corebrix::DerivedProxy<DimensionTypeProxy, DB::ElementTypeProxy, DimensionStyle> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy";

  using DerivedProxy::DerivedProxy;

  // Null for an object of another class.
  DimensionStyle* getNativeObjectAsDimensionStyle() const {
    // The downcast runs on each call and nothing is cached; callers must test the result before
    // using it.
    return corebrix::downcast<DimensionStyle*>(getNativeObjectAsElementType());
  }
};

inline constexpr auto& DimensionTypeProxy_DimensionStyle_Creator = create<DimensionTypeProxy, DimensionStyle>;

}  // namespace Quandrel::Zarpo::Proxy::DB
