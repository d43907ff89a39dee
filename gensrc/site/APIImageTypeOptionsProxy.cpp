/*
 * Passes import options to the base, where owned decides between keeping and watching them.
 */
#include "gensrc/site/APIImageTypeOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ImageTypeOptionsProxy::ImageTypeOptionsProxy(ImageTypeOptions* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
