/*
 * Builds managed proxies for native multi-reference annotation types.
 */
#include "gensrc/annotation/APIMultiReferenceAnnotationTypeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> MultiReferenceAnnotationTypeProxy_MultiReferenceAnnotationType_Creator(void* native,
                                                                                             bool owned) {
  // The static type is fixed here, so native must be a MultiReferenceAnnotationType, not just some
  // other element type.
  return clr::gcnew<MultiReferenceAnnotationTypeProxy>(static_cast<MultiReferenceAnnotationType*>(native),
                                                       owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
