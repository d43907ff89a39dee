#pragma once
// The descriptor passed with every argument converted from managed to native: who converts it,
// the argument's name and whether a null value may pass.

#include <foundation/FunctionIdProxy.h>

#include <cstdint>

namespace Quandrel::Zarpo::Proxy {

// Converters let a null through only for NullAllowed; every other value rejects it.
enum class ManagedProxyToNativeOption : int32_t {
  NullNotAllowed = 0,
  NullAllowed = 1,
};

class ManagedProxyToNativeParameter : public clr::Object {
 public:
  ManagedProxyToNativeParameter(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> argName,
                                ManagedProxyToNativeOption option);

  const clr::Ref<clr::String>& get_ArgName() const noexcept { return m_argName; }
  ManagedProxyToNativeOption get_Option() const noexcept { return m_option; }
  const clr::Ref<FunctionIdProxy>& get_FunctionId() const noexcept { return m_functionId; }

  // "Argument 'view' of Quandrel::Zarpo::Proxy::DB::LevelProxy::Create (gensrc\APILevelProxy,
  // line 12)": the message of the failure that rejects a null for this argument.
  clr::Ref<clr::String> ToString() const;

 private:
  clr::Ref<FunctionIdProxy> m_functionId;
  clr::Ref<clr::String> m_argName;
  ManagedProxyToNativeOption m_option;
};

}  // namespace Quandrel::Zarpo::Proxy
