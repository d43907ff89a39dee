#pragma once
// Sketch planes; other proxies lend theirs to native code through getNativeObjectAsSketchPlane().

#include <basekitapi/ElementIdProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Where a profile's plane lies along its path.
enum class ProfilePlaneLocationProxy : int32_t {
  Start = 0,
  MidPoint = 1,
  End = 2,
};

class SketchPlaneProxy : public corebrix::DerivedProxy<SketchPlaneProxy, ElementProxy, SketchPlane> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class.
  SketchPlane* getNativeObjectAsSketchPlane() const {
    return corebrix::downcast<SketchPlane*>(getNativeObjectAsElement());
  }

  static bool get_IsSuitableForModelElements(const clr::Ref<SketchPlaneProxy>& self);
  // A new sketch plane of the document, borrowed from it; null when none was made.
  static clr::Ref<SketchPlaneProxy> Create(const clr::Ref<DocumentProxy>& document,
                                           const clr::Ref<PlaneProxy>& plane);
  static clr::Ref<SketchPlaneProxy> Create(const clr::Ref<DocumentProxy>& document,
                                           const clr::Ref<ReferenceProxy>& planarFaceReference);
  static clr::Ref<SketchPlaneProxy> Create(const clr::Ref<DocumentProxy>& document,
                                           const clr::Ref<ElementIdProxy>& datumId);
  // A plane of its own, owned by the returned proxy.
  static clr::Ref<PlaneProxy> GetPlane(const clr::Ref<SketchPlaneProxy>& self);
  // Null while the sketch plane is in no document.
  static clr::Ref<ReferenceProxy> GetPlaneReference(const clr::Ref<SketchPlaneProxy>& self);
};

inline constexpr auto& SketchPlaneProxy_SketchPlane_Creator = create<SketchPlaneProxy, SketchPlane>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline bool SketchPlaneProxy::get_IsSuitableForModelElements(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "IsSuitableForModelElements::get">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    return corebrix::checked(proxy.getNativeObjectAsSketchPlane())->getIsSuitableForModelElements();
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
