/*
 * Raises the failure for a proxy used after its release, naming the native class in the message.
 */
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>
#include <foundation/NativeObjectProxy.h>

#include <string>

namespace Quandrel::Zarpo::Proxy::native_object_proxy_detail {

void throwDisposed(const char16_t* accessor, const char* nativeClass) {
  std::string message = "Cannot access disposed object of type ";
  message += nativeClass;
  message += '.';
  // File and line are those of this throw; the accessor name tells which call failed.
  throw InvalidObjectExceptionProxy(FunctionIdProxy::Create(__FILE__, __LINE__, accessor), clr::str(message));
}

}  // namespace Quandrel::Zarpo::Proxy::native_object_proxy_detail
