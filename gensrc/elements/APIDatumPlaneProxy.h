/*
 * Declares the managed face of a native DatumPlane, together with the enum for its extent types.
 * The proxy adds no fields of its own: getNativeObjectAsDatumPlane takes the element from the base
 * on each call and narrows it, and the static methods do their work through that pointer. The
 * creator at the end ties the proxy class to the native class it wraps.
 */
#pragma once
// Datum planes: the base of levels, grids and reference planes. The element proxy base holds
// the element.

#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <dbapi/DatumEndsProxy.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Forward declarations are enough because these classes appear below only as arguments of clr::Ref
// and the collection templates; the source file includes the converters that need more.
class CurveProxy;
class ElementIdProxy;
class LeaderProxy;
class ViewProxy;

// Crosses as the native DatumExtentType::Enum by value, unchecked.
enum class DatumExtentTypeProxy : int32_t {
  // These numbers must match the native enum, because the source file casts between the two;
  // renumbering one side would silently change the meaning.
  Model = 0,
  ViewSpecific = 1,
};

class DatumPlaneProxy : public corebrix::DerivedProxy<DatumPlaneProxy, ElementProxy, DatumPlane> {
 public:
  // Given to enter as a template argument along with the member name, so it has to stay a
  // compile-time constant.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DatumPlaneProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is not a datum plane.
  DatumPlane* getNativeObjectAsDatumPlane() const {
    // Narrowed afresh on each use instead of cached. The methods below call straight through the
    // result, so they rely on self wrapping a datum plane.
    return corebrix::downcast<DatumPlane*>(getNativeObjectAsElement());
  }

  // Static with an explicit self, so that enter receives the proxy handle before a native pointer
  // is taken from it.
  static void ShowBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                               const clr::Ref<ViewProxy>& view);
  static void HideBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                               const clr::Ref<ViewProxy>& view);
  static bool IsBubbleVisibleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                    const clr::Ref<ViewProxy>& view);
  static bool HasBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                              const clr::Ref<ViewProxy>& view);
  static bool CanBeVisibleInView(const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view);
  static DatumExtentTypeProxy GetDatumExtentTypeInView(const clr::Ref<DatumPlaneProxy>& self,
                                                       DatumEndsProxy datumEnd,
                                                       const clr::Ref<ViewProxy>& view);
  static void Maximize3DExtents(const clr::Ref<DatumPlaneProxy>& self);
  // extentMode comes last here but directly after self in the curve methods below.
  static void SetDatumExtentType(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                 const clr::Ref<ViewProxy>& view, DatumExtentTypeProxy extentMode);
  // Each curve is a copy that its proxy owns.
  static clr::Ref<clr::IList<CurveProxy>> GetCurvesInView(const clr::Ref<DatumPlaneProxy>& self,
                                                          DatumExtentTypeProxy extentMode,
                                                          const clr::Ref<ViewProxy>& view);
  static void SetCurveInView(const clr::Ref<DatumPlaneProxy>& self, DatumExtentTypeProxy extentMode,
                             const clr::Ref<ViewProxy>& view, const clr::Ref<CurveProxy>& curve);
  static bool IsCurveValidInView(const clr::Ref<DatumPlaneProxy>& self, DatumExtentTypeProxy extentMode,
                                 const clr::Ref<ViewProxy>& view, const clr::Ref<CurveProxy>& curve);
  static clr::Ref<clr::ISet<ElementIdProxy>> GetPropagationViews(const clr::Ref<DatumPlaneProxy>& self,
                                                                 const clr::Ref<ViewProxy>& view);
  static void PropagateToViews(const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view,
                               const clr::Ref<clr::ISet<ElementIdProxy>>& parallelViews);
  static bool IsLeaderValid(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                            const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& leader);
  // A copy of the end's leader that the returned proxy owns; null when there is none.
  static clr::Ref<LeaderProxy> GetLeader(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                         const clr::Ref<ViewProxy>& view);
  // Lends the leader: the leader proxy keeps what it owns or watches.
  static void SetLeader(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                        const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& pLeader);
  // Takes no leader, unlike SetLeader; the caller gets the added one as the return value.
  static clr::Ref<LeaderProxy> AddLeader(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                         const clr::Ref<ViewProxy>& view);
};

// Binds a name to the create instantiation for this pair of classes and builds no proxy by itself.
// Being inline, it is one entity across all translation units that include the header.
inline constexpr auto& DatumPlaneProxy_DatumPlane_Creator = create<DatumPlaneProxy, DatumPlane>;

}  // namespace Quandrel::Zarpo::Proxy::DB
