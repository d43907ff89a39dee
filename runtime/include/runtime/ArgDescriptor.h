#pragma once
// What a converter needs to know of the argument it converts: its member, site, name and null
// option.

#include <clr/Object.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include <cstdint>
#include <string_view>

namespace corebrix {

using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeParameter;

// The descriptor of one converted argument. The managed ManagedProxyToNativeParameter is made
// only when a converter asks for it (to report a rejected null), so a call whose arguments all
// convert allocates nothing for them.
class ArgDescriptor {
 public:
  constexpr ArgDescriptor(std::string_view function, const char* file, uint32_t line, std::string_view argName,
                          ManagedProxyToNativeOption option) noexcept
      : m_function(function), m_file(file), m_line(line), m_argName(argName), m_option(option) {}
  // Over a descriptor the caller already made as a managed object, which it keeps alive for the
  // conversion: that object is what materialize() gives back.
  explicit ArgDescriptor(const ManagedProxyToNativeParameter& made) noexcept
      : m_file(nullptr), m_line(0), m_option(made.get_Option()), m_made(&made) {}

  ManagedProxyToNativeOption option() const noexcept { return m_option; }
  bool allowsNull() const noexcept { return m_option == ManagedProxyToNativeOption::NullAllowed; }
  std::string_view argName() const noexcept { return m_argName; }
  clr::Ref<ManagedProxyToNativeParameter> materialize() const;

 private:
  std::string_view m_function;
  const char* m_file;
  uint32_t m_line;
  std::string_view m_argName;
  ManagedProxyToNativeOption m_option;
  const ManagedProxyToNativeParameter* m_made = nullptr;
};

}  // namespace corebrix
