#pragma once
// Reference planes: datum planes between a bubble end and a free end.

#include <basekitapi/XYZProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ReferencePlaneProxy : public corebrix::DerivedProxy<ReferencePlaneProxy, DatumPlaneProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePlaneProxy";
  using BaseType = DatumPlaneProxy;

  ReferencePlaneProxy(RefPlane* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ReferencePlaneProxy(RefPlane* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  RefPlane* getNativeObjectAsRefPlane() const {
    return corebrix::downcast<RefPlane*>(getNativeObjectAsDatumPlane());
  }

  static clr::Ref<XYZProxy> get_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self);
  static void set_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self,
                            const clr::Ref<XYZProxy>& newBubbleEnd);
  static clr::Ref<XYZProxy> get_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self);
  static void set_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self, const clr::Ref<XYZProxy>& newFreeEnd);
  static clr::Ref<XYZProxy> get_Normal(const clr::Ref<ReferencePlaneProxy>& self);
  static clr::Ref<XYZProxy> get_Direction(const clr::Ref<ReferencePlaneProxy>& self);
  static void set_Direction(const clr::Ref<ReferencePlaneProxy>& self, const clr::Ref<XYZProxy>& newDir);
  // A plane of its own, owned by the returned proxy; null when the plane has none.
  static clr::Ref<PlaneProxy> GetPlane(const clr::Ref<ReferencePlaneProxy>& self);
  // Null while the plane is in no document.
  static clr::Ref<ReferenceProxy> GetReference(const clr::Ref<ReferencePlaneProxy>& self);
  static void Flip(const clr::Ref<ReferencePlaneProxy>& self);
};

clr::Ref<clr::Object> ReferencePlaneProxy_RefPlane_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
