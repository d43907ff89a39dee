/*
 * Declares the managed face of a GridChain element. The object itself is held by the base proxy,
 * and this class adds only a typed view of it plus static members. Those that act on one chain
 * take the proxy as an explicit self, and the others take a document, grid or curve loop instead.
 */
#pragma once
// Multi-segment grids: the element proxy base holds the element.

#include <clr/ICollection.h>
#include <clr/Object.h>
#include <clr/String.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Forward declarations are enough because the signatures below name these types only inside
// clr::Ref; the .cpp includes the converter headers.
class CurveLoopProxy;
class DocumentProxy;
class ElementIdProxy;
class GridProxy;

class MultiSegmentGridProxy : public corebrix::DerivedProxy<MultiSegmentGridProxy, ElementProxy, GridChain> {
 public:
  // It must stay a compile-time constant, since the members pass it as a template argument to
  // enter and enterStatic.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::MultiSegmentGridProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class.
  GridChain* getNativeObjectAsGridChain() const {
    // The cast is repeated on each call and its result is not cached, so the pointer follows
    // whatever element the base currently returns.
    return corebrix::downcast<GridChain*>(getNativeObjectAsElement());
  }

  static clr::Ref<clr::String> get_Text(const clr::Ref<MultiSegmentGridProxy>& self);
  static void set_Text(const clr::Ref<MultiSegmentGridProxy>& self, const clr::Ref<clr::String>& text);
  static clr::Ref<ElementIdProxy> Create(const clr::Ref<DocumentProxy>& document,
                                         const clr::Ref<ElementIdProxy>& typeId,
                                         const clr::Ref<CurveLoopProxy>& curveLoop,
                                         const clr::Ref<ElementIdProxy>& sketchPlaneId);
  // Spelled as the native function is.
  static clr::Ref<ElementIdProxy> GetMultiSegementGridId(const clr::Ref<GridProxy>& grid);
  static bool AreGridsInSameMultiSegmentGrid(const clr::Ref<GridProxy>& grid1,
                                             const clr::Ref<GridProxy>& grid2);
  static bool IsValidSketchPlaneId(const clr::Ref<DocumentProxy>& document,
                                   const clr::Ref<ElementIdProxy>& elemId);
  static bool IsValidCurveLoop(const clr::Ref<CurveLoopProxy>& curveLoop);
  // The segments' ids, ascending.
  static clr::Ref<clr::ICollection<ElementIdProxy>> GetGridIds(const clr::Ref<MultiSegmentGridProxy>& self);
};

// A reference to the create<> instantiation for this pair of types; inline lets several source
// files include the header and share one definition.
inline constexpr auto& MultiSegmentGridProxy_GridChain_Creator = create<MultiSegmentGridProxy, GridChain>;

}  // namespace Quandrel::Zarpo::Proxy::DB
