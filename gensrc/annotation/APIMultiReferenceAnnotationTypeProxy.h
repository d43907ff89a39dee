/*
 * Pairs the native MultiReferenceAnnotationType with a managed element type proxy. The base chain
 * hands the object out as a general element type, and the getter here narrows it to the exact
 * class.
 */
#pragma once
// MultiReferenceAnnotationType: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiReferenceAnnotationTypeProxy
    : public corebrix::DerivedProxy<MultiReferenceAnnotationTypeProxy, DB::ElementTypeProxy,
                                    MultiReferenceAnnotationType> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::MultiReferenceAnnotationTypeProxy";

  using DerivedProxy::DerivedProxy;

  // Null for an object of another class.
  MultiReferenceAnnotationType* getNativeObjectAsMultiReferenceAnnotationType() const {
    // The base getter returns the general type, hence the cast on each call. Callers must check
    // for null before use.
    return corebrix::downcast<MultiReferenceAnnotationType*>(getNativeObjectAsElementType());
  }
};

inline constexpr auto& MultiReferenceAnnotationTypeProxy_MultiReferenceAnnotationType_Creator =
    create<MultiReferenceAnnotationTypeProxy, MultiReferenceAnnotationType>;

}  // namespace Quandrel::Zarpo::Proxy::DB
