#pragma once
// Levels: datum planes at an elevation.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DocumentProxy;
class ElementIdProxy;
class ReferenceProxy;

class LevelProxy : public corebrix::DerivedProxy<LevelProxy, DatumPlaneProxy, Level> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class. The same as casting getNativeObjectAsDatumPlane(), since
  // Level derives from DatumPlane, in one test of the run-time class instead of two.
  Level* getNativeObjectAsLevel() const { return corebrix::downcast<Level*>(getNativeObjectAsElement()); }

  // The relative elevation; ProjectElevation is the one above the project base point.
  static double get_Elevation(const clr::Ref<LevelProxy>& self);
  static void set_Elevation(const clr::Ref<LevelProxy>& self, double elevation);
  static double get_ProjectElevation(const clr::Ref<LevelProxy>& self);

  // The new level belongs to the document; the proxy borrows it.
  static clr::Ref<LevelProxy> Create(const clr::Ref<DocumentProxy>& document, double elevation);
  // A new reference that the returned proxy owns; null when there is none.
  static clr::Ref<ReferenceProxy> GetPlaneReference(const clr::Ref<LevelProxy>& self);
  static clr::Ref<ElementIdProxy> GetNearestLevelId(const clr::Ref<DocumentProxy>& document,
                                                    double elevation);
  // offset receives what the native call writes: elevation minus the nearest level's elevation.
  static clr::Ref<ElementIdProxy> GetNearestLevelId(const clr::Ref<DocumentProxy>& document, double elevation,
                                                    double& offset);
  static clr::Ref<ElementIdProxy> FindAssociatedPlanViewId(const clr::Ref<LevelProxy>& self);
};

inline constexpr auto& LevelProxy_Level_Creator = create<LevelProxy, Level>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline double LevelProxy::get_Elevation(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "Elevation::get">(self);
  return frame.run([&](LevelProxy& proxy) {
    return corebrix::checked(proxy.getNativeObjectAsLevel())->getRelativeElevation();
  });
}

inline double LevelProxy::get_ProjectElevation(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "ProjectElevation::get">(self);
  return frame.run(
      [&](LevelProxy& proxy) { return corebrix::checked(proxy.getNativeObjectAsLevel())->getElevation(); });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
