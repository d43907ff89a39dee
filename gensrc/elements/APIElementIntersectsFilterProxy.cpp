#include "gensrc/elements/APIElementIntersectsFilterProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ElementIntersectsElementFilterProxy_ElementIntersectsElementFilter_Creator(void* native,
                                                                                                 bool owned) {
  return clr::gcnew<ElementIntersectsElementFilterProxy>(static_cast<ElementIntersectsElementFilter*>(native),
                                                         owned);
}

clr::Ref<clr::Object> ElementIntersectsSolidFilterProxy_ElementIntersectsSolidFilter_Creator(void* native,
                                                                                             bool owned) {
  return clr::gcnew<ElementIntersectsSolidFilterProxy>(static_cast<ElementIntersectsSolidFilter*>(native),
                                                       owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
