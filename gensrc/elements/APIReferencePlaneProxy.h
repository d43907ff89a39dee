#pragma once
// Reference planes: datum planes between a bubble end and a free end.

#include <basekitapi/XYZProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ReferencePlaneProxy : public corebrix::DerivedProxy<ReferencePlaneProxy, DatumPlaneProxy, RefPlane> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePlaneProxy";

  using DerivedProxy::DerivedProxy;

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

inline constexpr auto& ReferencePlaneProxy_RefPlane_Creator = create<ReferencePlaneProxy, RefPlane>;

}  // namespace Quandrel::Zarpo::Proxy::DB
