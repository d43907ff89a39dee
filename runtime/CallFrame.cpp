#include "runtime/CallFrame.h"

#include <foundation/ExceptionProxyConvertor.h>
#include <foundation/FunctionIdProxy.h>

#include <exception>

namespace corebrix {

using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxyConvertor;
using Quandrel::Zarpo::Proxy::FunctionIdProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;

namespace {
clr::Ref<FunctionIdProxy> identity(std::string_view function, const char* file, uint32_t line) {
  return FunctionIdProxy::Create(file, static_cast<int32_t>(line), function);
}
}  // namespace

clr::Ref<ManagedProxyToNativeParameter> ArgDescriptor::materialize() const {
  if (m_made) {
    return clr::Ref<ManagedProxyToNativeParameter>(const_cast<ManagedProxyToNativeParameter*>(m_made));
  }
  return clr::gcnew<ManagedProxyToNativeParameter>(identity(m_function, m_file, m_line),
                                                   clr::String::FromUtf8(m_argName), m_option);
}

namespace frame_detail {

void raiseNullReceiver(std::string_view function, std::string_view shortName, Site where) {
  throw ArgumentNullExceptionProxy(identity(function, where.file_name(), where.line()),
                                   clr::String::FromUtf8(shortName));
}

void raiseApplication(const ApplicationException& e) {
  ExceptionProxyConvertor::GenerateAPIException(e)->raise();
  // A virtual call is not known to end the function, though every raise() throws.
  std::terminate();
}

void raiseInternal(std::string_view function, Site where) {
  // The runtime gives no exception_ptr for a foreign exception. Naming abi::__forced_unwind in a
  // handler instead would bind its reference to the null object the runtime passes for it.
  if (!std::current_exception()) throw;
  throw InternalExceptionProxy(identity(function, where.file_name(), where.line()),
                               clr::str("An unidentified native exception was thrown by internal Zarpo code."));
}

void raiseErrorCode(std::string_view function, std::string_view message, Site where) {
  throw InvalidOperationExceptionProxy(identity(function, where.file_name(), where.line()),
                                       clr::String::FromUtf8(message));
}

}  // namespace frame_detail
}  // namespace corebrix
