/*
 * Throws the null-object and disposed-object failures, each under the function name its caller
 * passes and the file and line of the given site.
 */
#include "runtime/OwnedValueProxy.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

namespace corebrix::lifetime_detail {

using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::FunctionIdProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;

namespace {
clr::Ref<FunctionIdProxy> identity(std::string_view function, const Site& where) {
  return FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function);
}
}  // namespace

// The quoted "object" is the argument name reported, whatever the calling function names its
// parameter.
void raiseNullObject(std::string_view function, const Site& where) {
  throw ArgumentNullExceptionProxy(identity(function, where), clr::str("object"));
}

// Unlike the null case, the wording comes from the caller, as UTF-8.
void raiseDisposedObject(std::string_view function, std::string_view message, const Site& where) {
  throw InvalidObjectExceptionProxy(identity(function, where), clr::String::FromUtf8(message));
}

}  // namespace corebrix::lifetime_detail
