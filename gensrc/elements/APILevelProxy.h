#pragma once
// Levels: datum planes at an elevation.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LevelProxy : public corebrix::DerivedProxy<LevelProxy, DatumPlaneProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelProxy";
  using BaseType = DatumPlaneProxy;

  LevelProxy(Level* object, bool owned) : DerivedProxy(object, owned) {}
  explicit LevelProxy(Level* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  Level* getNativeObjectAsLevel() const { return corebrix::downcast<Level*>(getNativeObjectAsDatumPlane()); }
};

clr::Ref<clr::Object> LevelProxy_Level_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
