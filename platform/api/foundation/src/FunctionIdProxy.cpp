/*
 * Builds a function's identity from its file, line and name, where each text may come as UTF-8 or
 * UTF-16.
 */
#include <foundation/FunctionIdProxy.h>

#include <string>
#include <utility>

namespace Quandrel::Zarpo::Proxy {

clr::Ref<clr::String> FunctionIdProxy::Text::toString() const {
  return m_wide ? clr::String::New(m_units) : clr::String::FromUtf8(m_utf8);
}

FunctionIdProxy::FunctionIdProxy(clr::Ref<clr::String> file, int32_t line, clr::Ref<clr::String> function)
    : m_file(std::move(file)), m_line(line), m_function(std::move(function)) {}

// The encodings can differ within one call: throwDisposed passes a narrow __FILE__ with a UTF-16
// accessor.
clr::Ref<FunctionIdProxy> FunctionIdProxy::Create(Text file, int32_t line, Text function) {
  return clr::gcnew<FunctionIdProxy>(file.toString(), line, function.toString());
}

}  // namespace Quandrel::Zarpo::Proxy
