#pragma once
// Boundary validation and its options. Neither is in the runtime map: only these constructors
// build them.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "runtime/Identity.h"
#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BoundaryValidationProxy
    : public corebrix::WeakOrOwnedProxy<BoundaryValidationProxy, BoundaryValidation,
                                        "Quandrel::Zarpo::Proxy::DB::BoundaryValidationProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BoundaryValidationProxy";

  BoundaryValidationProxy(BoundaryValidation* object, bool owned);
  explicit BoundaryValidationProxy(BoundaryValidation* object);

  BoundaryValidation* getNativeObjectAsBoundaryValidation();
};

class ValidateCurveLoopsOptionsProxy
    : public corebrix::WeakOrOwnedProxy<ValidateCurveLoopsOptionsProxy, ValidateCurveLoopsOptions,
                                        "Quandrel::Zarpo::Proxy::DB::ValidateCurveLoopsOptionsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ValidateCurveLoopsOptionsProxy";

  ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object, bool owned);
  explicit ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object);

  ValidateCurveLoopsOptions* getNativeObjectAsValidateCurveLoopsOptions();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
