/*
 * Stores the label format in the owning base and gives it back through getValidObject.
 */
#include "gensrc/annotation/APIDimensionEqualityLabelFormattingProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// There is no owned flag: the proxy takes the pointer over, so the caller must not delete it.
DimensionEqualityLabelFormattingProxy::DimensionEqualityLabelFormattingProxy(
    DimensionEqualityLabelFormatting* object)
    : OwnedValueProxy(object) {}

DimensionEqualityLabelFormatting*
DimensionEqualityLabelFormattingProxy::getNativeObjectAsDimensionEqualityLabelFormatting() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
