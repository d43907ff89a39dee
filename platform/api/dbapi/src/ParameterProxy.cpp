/*
 * Looks up a built-in parameter on the live element and wraps it; a deleted element throws before
 * the lookup.
 */
#include <dbapi/ElementProxy.h>
#include <dbapi/ParameterProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<ParameterProxy> ElementProxy::parameterOf(const ElementProxy& self,
                                                   BuiltInParameterProxy parameterId) {
  const ElementParameter* value =
      self.getNativeObjectAsElement()->getBuiltInParameter(static_cast<int64_t>(parameterId));
  // A parameter the element lacks is a null result, not an error.
  if (!value) return nullptr;
  return clr::gcnew<ParameterProxy>(*value);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
