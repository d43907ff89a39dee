/*
 * Throws the two failures of finding an API object for a native one: the object yields no runtime
 * class, or no match exists for its class or its parents. Both report the same fixed function
 * name, so only the caller's file and line tell the sites apart.
 */
#include "runtime/InternalAPITypeMap.h"

#include <basekit/AString.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <string>

namespace corebrix::runtime_map_detail {

using Quandrel::Zarpo::Proxy::FunctionIdProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;

namespace {
clr::Ref<FunctionIdProxy> identity(const Site& where) {
  return FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()),
                                 "InternalAPIObjectRuntimeMap::getAPIObjectCreator");
}
}  // namespace

void raiseNoRuntimeClass(const Site& where) {
  throw InternalExceptionProxy(
      identity(where), clr::str("Error converting native object to API.  Unable to obtain ARuntimeClass."));
}

// Needs a non-null object with a runtime class, as both are dereferenced unchecked.
void raiseNoMatch(const AObject* object, const Site& where) {
  const AString name(object->getRuntimeClass()->getClassPersistentName());
  std::wstring message = L"Error converting native object to API. No match found for ";
  message += name.astr();
  message += L" or any of its parents.";
  throw InternalExceptionProxy(identity(where), clr::String::FromWide(message));
}

}  // namespace corebrix::runtime_map_detail
