/*
 * Leaves the item and its ownership flag to OwnedValueProxy; the typed accessor asks the base for
 * the item on each call and caches nothing.
 */
#include "gensrc/bridges/APIExternalDataManagerDataItemProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

ExternalDataManagerDataItemProxy::ExternalDataManagerDataItemProxy(ExternalDataManagerDataItem* object,
                                                                   bool owned)
    : OwnedValueProxy(object, owned) {}

ExternalDataManagerDataItem*
ExternalDataManagerDataItemProxy::getNativeObjectAsExternalDataManagerDataItem() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::UI
