/*
 * Gives the tolerance to OwnedValueProxy without an ownership flag, and reads it back through the
 * base's getValidObject.
 */
#include "gensrc/bridges/APIToleranceParamProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

ToleranceParamProxy::ToleranceParamProxy(ToleranceParam* object) : OwnedValueProxy(object) {}

ToleranceParam* ToleranceParamProxy::getNativeObjectAsToleranceParam() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
