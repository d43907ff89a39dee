#pragma once
// MultiReferenceAnnotationType: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiReferenceAnnotationTypeProxy
    : public corebrix::DerivedProxy<MultiReferenceAnnotationTypeProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationTypeProxy";
  using BaseType = DB::ElementTypeProxy;

  MultiReferenceAnnotationTypeProxy(MultiReferenceAnnotationType* object, bool owned);

  // Null for an object of another class.
  MultiReferenceAnnotationType* getNativeObjectAsMultiReferenceAnnotationType() const {
    return corebrix::downcast<MultiReferenceAnnotationType*>(getNativeObjectAsElementType());
  }
};

clr::Ref<clr::Object> MultiReferenceAnnotationTypeProxy_MultiReferenceAnnotationType_Creator(void* native,
                                                                                             bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
