/*
 * Turns a null pointer into an InvalidObjectExceptionProxy, with one message for the managed side
 * and another for the native. Only nullness is tested; the pointer is not dereferenced.
 */
#include "Source/CorebrixDBAPIManagedWeakPointer.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "runtime/Site.h"

namespace Quandrel::Zarpo {

using corebrix::Site;
using Proxy::FunctionIdProxy;
using Proxy::InvalidObjectExceptionProxy;

namespace {
// The site is passed in because Site::current() is written in each check: the function id then
// carries that check's line, not this helper's.
[[noreturn]] void raiseInvalidObject(const char* function, const char* message, const Site& where) {
  throw InvalidObjectExceptionProxy(
      FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function),
      clr::str(message));
}
}  // namespace

void validateManagedInstance(const void* p) {
  if (!p) [[unlikely]]
    raiseInvalidObject("validateManagedInstance", "The managed object is not valid.", Site::current());
}

void validateNativeInstance(const void* p) {
  if (!p) [[unlikely]]
    raiseInvalidObject("validateNativeInstance",
                       "The referenced object is not valid, possibly because it has been deleted from the "
                       "database, or its creation was undone.",
                       Site::current());
}

}  // namespace Quandrel::Zarpo
