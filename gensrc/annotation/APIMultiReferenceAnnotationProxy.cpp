/*
 * Builds managed proxies for native multi-reference annotations.
 */
#include "gensrc/annotation/APIMultiReferenceAnnotationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> MultiReferenceAnnotationProxy_MultiReferenceAnnotation_Creator(void* native,
                                                                                     bool owned) {
  // The cast only restores the type lost in void*; it cannot detect an object of another class.
  return clr::gcnew<MultiReferenceAnnotationProxy>(static_cast<MultiReferenceAnnotation*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
