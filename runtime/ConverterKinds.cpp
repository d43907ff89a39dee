/*
 * Builds and returns, without throwing it, an internal-error proxy for a converter, so raising it
 * is left to the caller.
 */
#include "runtime/ConverterKinds.h"

#include <foundation/FunctionIdProxy.h>

#include <string>

namespace corebrix {

Quandrel::Zarpo::Proxy::InternalExceptionProxy missingDescriptor(std::string_view converter,
                                                                 std::string_view message, const char* file,
                                                                 uint_least32_t line) {
  using namespace Quandrel::Zarpo::Proxy;
  // The view can't be appended to, hence the owned copy: converter "Foo" is reported as
  // "Foo::ManagedToNative".
  std::string function(converter);
  function += "::ManagedToNative";
  return InternalExceptionProxy(
      FunctionIdProxy::Create(file, static_cast<int32_t>(line), std::string_view(function)),
      clr::String::FromUtf8(message));
}

}  // namespace corebrix
