#include "Source/CorebrixDBAPIManagedWeakPointer.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <source_location>

namespace Quandrel::Zarpo {

using Proxy::FunctionIdProxy;
using Proxy::InvalidObjectExceptionProxy;

namespace {
[[noreturn]] void raiseInvalidObject(const char* function, const char* message,
                                     const std::source_location& where) {
  throw InvalidObjectExceptionProxy(
      FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function),
      clr::str(message));
}
}  // namespace

void validateManagedInstance(const void* p) {
  if (!p) [[unlikely]]
    raiseInvalidObject("validateManagedInstance", "The managed object is not valid.",
                       std::source_location::current());
}

void validateNativeInstance(const void* p) {
  if (!p) [[unlikely]]
    raiseInvalidObject("validateNativeInstance",
                       "The referenced object is not valid, possibly because it has been deleted from the "
                       "database, or its creation was undone.",
                       std::source_location::current());
}

}  // namespace Quandrel::Zarpo
