/*
 * Raises the managed exceptions for failed collection operations; each function builds its
 * exception, text included, and never returns.
 */
#include <clr/Collections.h>
#include <clr/Exception.h>

namespace clr::detail {

void throwNotSupported() {
  throw NotSupportedException();
}

void throwArgumentOutOfRange(const char* paramName, const char* message) {
  throw ArgumentOutOfRangeException(String::FromUtf8(paramName), String::FromUtf8(message));
}

// A bad index surfaces as ArgumentOutOfRangeException with "index" as its parameter name.
void throwIndexOutOfRange() {
  throwArgumentOutOfRange(
      "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

void throwCollectionModified() {
  throw InvalidOperationException(
      String::FromUtf8("Collection was modified; enumeration operation may not execute."));
}

}  // namespace clr::detail
