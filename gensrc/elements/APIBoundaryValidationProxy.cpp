#include "gensrc/elements/APIBoundaryValidationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

BoundaryValidationProxy::BoundaryValidationProxy(BoundaryValidation* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

BoundaryValidationProxy::BoundaryValidationProxy(BoundaryValidation* object) : WeakOrOwnedProxy(object) {}

BoundaryValidation* BoundaryValidationProxy::getNativeObjectAsBoundaryValidation() {
  return getValidObject();
}

ValidateCurveLoopsOptionsProxy::ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

ValidateCurveLoopsOptionsProxy::ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object)
    : WeakOrOwnedProxy(object) {}

ValidateCurveLoopsOptions* ValidateCurveLoopsOptionsProxy::getNativeObjectAsValidateCurveLoopsOptions() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
