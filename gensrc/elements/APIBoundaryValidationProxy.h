/*
 * Declares two proxies that leave holding their native objects to WeakOrOwnedProxy. The validation
 * proxy also carries static checks, which can be called without building one, while the options
 * proxy only wraps its object and gives it back typed.
 */
#pragma once
// Boundary validation and its options. Neither is in the runtime map: only these constructors
// build them.

#include <basekitapi/ElementIdProxy.h>
#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <geomkitapi/CurveLoopProxy.h>

#include "gensrc/elements/APISketchPlaneProxy.h"
#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BoundaryValidationProxy
    : public corebrix::WeakOrOwnedProxy<BoundaryValidationProxy, BoundaryValidation,
                                        "Quandrel::Zarpo::Proxy::DB::BoundaryValidationProxy"> {
 public:
  // The same name is spelled out in the base's template arguments; keep the two alike.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BoundaryValidationProxy";

  BoundaryValidationProxy(BoundaryValidation* object, bool owned);
  // Explicit, so a raw pointer never becomes a proxy by silent conversion.
  explicit BoundaryValidationProxy(BoundaryValidation* object);

  BoundaryValidation* getNativeObjectAsBoundaryValidation();

  // The loops are lent to the native check, never copied; their proxies keep them.
  static bool IsValidHorizontalBoundary(const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops);
  // The view is given by id and not by proxy, and the document is passed to the native check along
  // with it.
  static bool IsValidBoundaryOnView(const clr::Ref<DocumentProxy>& document,
                                    const clr::Ref<ElementIdProxy>& viewId,
                                    const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops);
  // Takes no document or view id: the plane's own proxy is converted to the native pointer.
  static bool IsValidBoundaryOnSketchPlane(const clr::Ref<SketchPlaneProxy>& sketchPlane,
                                           const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops);
};

class ValidateCurveLoopsOptionsProxy
    : public corebrix::WeakOrOwnedProxy<ValidateCurveLoopsOptionsProxy, ValidateCurveLoopsOptions,
                                        "Quandrel::Zarpo::Proxy::DB::ValidateCurveLoopsOptionsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ValidateCurveLoopsOptionsProxy";

  // The flag goes to the base unchanged; the constructor below has none and leaves the choice to
  // the base.
  ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object, bool owned);
  explicit ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object);

  // Returns a raw pointer, which does not keep the options alive.
  ValidateCurveLoopsOptions* getNativeObjectAsValidateCurveLoopsOptions();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
