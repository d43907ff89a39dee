#pragma once
// Grid lines: datum planes along a curve.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ArcProxy;
class DocumentProxy;
class LineProxy;
class OutlineProxy;

class GridProxy : public corebrix::DerivedProxy<GridProxy, DatumPlaneProxy, Grid> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GridProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class. The same as casting getNativeObjectAsDatumPlane(), since
  // Grid derives from DatumPlane, in one test of the run-time class instead of two.
  Grid* getNativeObjectAsGrid() const { return corebrix::downcast<Grid*>(getNativeObjectAsElement()); }

  static bool get_IsCurved(const clr::Ref<GridProxy>& self);
  // The new grid belongs to the document; the proxy borrows it.
  static clr::Ref<GridProxy> Create(const clr::Ref<DocumentProxy>& document, const clr::Ref<LineProxy>& line);
  static clr::Ref<GridProxy> Create(const clr::Ref<DocumentProxy>& document, const clr::Ref<ArcProxy>& arc);
  static void SetVerticalExtents(const clr::Ref<GridProxy>& self, double bottom, double top);
  // A copy of the extents that the returned proxy owns.
  static clr::Ref<OutlineProxy> GetExtents(const clr::Ref<GridProxy>& self);
};

inline constexpr auto& GridProxy_Grid_Creator = create<GridProxy, Grid>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline bool GridProxy::get_IsCurved(const clr::Ref<GridProxy>& self) {
  auto frame = corebrix::enter<kClass, "IsCurved::get">(self);
  return frame.run(
      [&](GridProxy& proxy) { return corebrix::checked(proxy.getNativeObjectAsGrid())->getIsCurved(); });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
