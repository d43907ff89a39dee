#pragma once
// 3D paths; the sketch-base proxy holds the element. It adds no disposal of its own.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/SketchBaseProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class Path3dProxy : public corebrix::PlainDerivedProxy<Path3dProxy, SketchBaseProxy, Path3d> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Path3dProxy";

  using PlainDerivedProxy::PlainDerivedProxy;

  Path3d* getNativeObjectAsPath3d() const { return getPath3d(); }

 protected:
  // Null when the element is of another class.
  Path3d* getPath3d() const { return corebrix::downcast<Path3d*>(getElement()); }
};

inline constexpr auto& Path3dProxy_Path3d_Creator = create<Path3dProxy, Path3d>;

}  // namespace Quandrel::Zarpo::Proxy::DB
