/*
 * Forwards construction to OwnedValueProxy and exposes the native graphics through the base's
 * getValidObject().
 */
#include "gensrc/schedules/APICustomFieldGraphicsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldGraphicsProxy::CustomFieldGraphicsProxy(CustomFieldGraphics* object, bool owned)
    : OwnedValueProxy(object, owned) {}

CustomFieldGraphics* CustomFieldGraphicsProxy::getNativeObjectAsCustomFieldGraphics() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
