#pragma once
// 3D paths; the sketch-base proxy holds the element. It adds no disposal of its own.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/SketchBaseProxy.h>

#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class Path3dProxy : public SketchBaseProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Path3dProxy";
  using BaseType = SketchBaseProxy;

  Path3dProxy(Path3d* object, bool owned) : SketchBaseProxy(object, owned) {}
  explicit Path3dProxy(Path3d* object) : SketchBaseProxy(object) {}

  Path3d* getNativeObjectAsPath3d() const { return getPath3d(); }

 protected:
  // Null when the element is of another class.
  Path3d* getPath3d() const { return corebrix::downcast<Path3d*>(getElement()); }
};

clr::Ref<clr::Object> Path3dProxy_Path3d_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
