/*
 * Wraps the native alignment helper in a managed class that is built straight from a pointer,
 * without a registered creator.
 */
#pragma once
// Aligns annotations of one view; the proxy owns the helper it is given.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class AnnotationMultipleAlignmentUtilsProxy
    : public corebrix::OwnedValueProxy<AnnotationMultipleAlignmentUtilsProxy,
                                       AnnotationMultipleAlignmentHelper,
                                       "Quandrel::Zarpo::Proxy::DB::AnnotationMultipleAlignmentUtilsProxy",
                                       "AnnotationMultipleAlignmentHelper"> {
 public:
  // The same name is also a template argument of the base above, so a rename has to change both
  // strings.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::AnnotationMultipleAlignmentUtilsProxy";

  // There is no owned flag to pass, and explicit keeps a raw pointer from turning into an owning
  // proxy unnoticed.
  explicit AnnotationMultipleAlignmentUtilsProxy(AnnotationMultipleAlignmentHelper* object);

  AnnotationMultipleAlignmentHelper* getNativeObjectAsAnnotationMultipleAlignmentHelper();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
