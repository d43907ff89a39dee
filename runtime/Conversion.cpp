/*
 * Builds and returns the exception for a null argument that a converter refuses, naming the
 * converter's method and the argument.
 */
#include "runtime/Conversion.h"

#include <foundation/FunctionIdProxy.h>

#include <string>

namespace corebrix {

Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy nullRejected(const ArgDescriptor& d,
                                                                std::string_view converter, const char* file,
                                                                uint_least32_t line) {
  using namespace Quandrel::Zarpo::Proxy;
  // A converter named "X" is reported as "X::ManagedToNative".
  std::string function(converter);
  function += "::ManagedToNative";
  // Reuses the managed descriptor if d already has one, otherwise makes it here.
  clr::Ref<ManagedProxyToNativeParameter> descriptor = d.materialize();
  return ArgumentNullExceptionProxy(
      FunctionIdProxy::Create(file, static_cast<int32_t>(line), std::string_view(function)),
      descriptor->get_ArgName(), descriptor->ToString());
}

}  // namespace corebrix
