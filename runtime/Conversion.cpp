#include "runtime/Conversion.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <string>

namespace corebrix {

void rejectNull(const ArgDescriptor& d, std::string_view converter, const ConverterSite& site) {
  using namespace Quandrel::Zarpo::Proxy;
  std::string function(converter);
  function += "::ManagedToNative";
  clr::Ref<ManagedProxyToNativeParameter> descriptor = d.materialize();
  throw ArgumentNullExceptionProxy(FunctionIdProxy::Create(site.file_name(), static_cast<int32_t>(site.line()), std::string_view(function)),
                                   descriptor->get_ArgName(), descriptor->ToString());
}

}  // namespace corebrix
