/*
 * Passes the helper to the owning base on construction and fetches it again through getValidObject
 * whenever the native object is asked for.
 */
#include "gensrc/annotation/APIAnnotationMultipleAlignmentHelperProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

AnnotationMultipleAlignmentUtilsProxy::AnnotationMultipleAlignmentUtilsProxy(
    AnnotationMultipleAlignmentHelper* object)
    : OwnedValueProxy(object) {}

AnnotationMultipleAlignmentHelper*
AnnotationMultipleAlignmentUtilsProxy::getNativeObjectAsAnnotationMultipleAlignmentHelper() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
