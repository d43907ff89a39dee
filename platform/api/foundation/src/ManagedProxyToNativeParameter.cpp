/*
 * Holds the details of one argument's conversion and writes them out as text, leaving out the
 * names it does not have.
 */
#include <foundation/ManagedProxyToNativeParameter.h>

#include <string>
#include <utility>

namespace Quandrel::Zarpo::Proxy {

ManagedProxyToNativeParameter::ManagedProxyToNativeParameter(clr::Ref<FunctionIdProxy> functionId,
                                                             clr::Ref<clr::String> argName,
                                                             ManagedProxyToNativeOption option)
    : m_functionId(std::move(functionId)), m_argName(std::move(argName)), m_option(option) {}

clr::Ref<clr::String> ManagedProxyToNativeParameter::ToString() const {
  // Built in UTF-16 so that names with any characters come out unchanged.
  std::u16string text = u"Argument";
  if (m_argName) {
    text += u" '";
    text += m_argName->view();
    text += u"'";
  }
  if (m_functionId) {
    if (const auto& function = m_functionId->get_Function()) {
      text += u" of ";
      text += function->view();
    }
    text += u" (";
    if (const auto& file = m_functionId->get_File()) {
      text += file->view();
      text += u", ";
    }
    text += u"line ";
    // std::to_string gives only ASCII digits and perhaps a minus sign, so widening each char
    // yields the same character in UTF-16.
    for (char c : std::to_string(m_functionId->get_Line())) text += static_cast<char16_t>(c);
    text += u")";
  }
  return clr::gcnew<clr::String>(std::move(text));
}

}  // namespace Quandrel::Zarpo::Proxy
