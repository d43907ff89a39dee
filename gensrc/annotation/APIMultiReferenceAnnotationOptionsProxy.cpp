/*
 * Stores the annotation options in the owning base and gives them back through getValidObject.
 */
#include "gensrc/annotation/APIMultiReferenceAnnotationOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Ownership passes to the proxy with the pointer, so the caller must not free it afterwards.
MultiReferenceAnnotationOptionsProxy::MultiReferenceAnnotationOptionsProxy(
    MultiReferenceAnnotationOptions* object)
    : OwnedValueProxy(object) {}

MultiReferenceAnnotationOptions*
MultiReferenceAnnotationOptionsProxy::getNativeObjectAsMultiReferenceAnnotationOptions() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
