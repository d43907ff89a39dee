#pragma once
// What a new multi-reference annotation is made of. Its converter hands over a fresh clone,
// which the proxy owns.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiReferenceAnnotationOptionsProxy
    : public corebrix::OwnedValueProxy<MultiReferenceAnnotationOptionsProxy, MultiReferenceAnnotationOptions,
                                       "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationOptionsProxy",
                                       "MultiReferenceAnnotationOptions"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationOptionsProxy";

  explicit MultiReferenceAnnotationOptionsProxy(MultiReferenceAnnotationOptions* object);

  MultiReferenceAnnotationOptions* getNativeObjectAsMultiReferenceAnnotationOptions();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
