#pragma once
// MultiReferenceAnnotation: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiReferenceAnnotationProxy
    : public corebrix::DerivedProxy<MultiReferenceAnnotationProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationProxy";
  using BaseType = DB::ElementProxy;

  MultiReferenceAnnotationProxy(MultiReferenceAnnotation* object, bool owned);
};

clr::Ref<clr::Object> MultiReferenceAnnotationProxy_MultiReferenceAnnotation_Creator(void* native,
                                                                                     bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
