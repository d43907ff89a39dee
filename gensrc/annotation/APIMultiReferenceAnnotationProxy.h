/*
 * Connects the native MultiReferenceAnnotation to a managed element proxy. Construction goes
 * through DerivedProxy down to DB::ElementProxy, and this class contributes the name and the type
 * pairing.
 */
#pragma once
// MultiReferenceAnnotation: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiReferenceAnnotationProxy
    : public corebrix::DerivedProxy<MultiReferenceAnnotationProxy, DB::ElementProxy,
                                    MultiReferenceAnnotation> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationProxy";

  using DerivedProxy::DerivedProxy;
};

// Refers to the create instantiation for this pair, so taking its address gives that function's
// address.
inline constexpr auto& MultiReferenceAnnotationProxy_MultiReferenceAnnotation_Creator =
    create<MultiReferenceAnnotationProxy, MultiReferenceAnnotation>;

}  // namespace Quandrel::Zarpo::Proxy::DB
