/*
 * Turns a native ApplicationException into the managed failure that stands for it, keeping its
 * file, line, function and message.
 */
#include <foundation/ExceptionProxyConvertor.h>

namespace Quandrel::Zarpo::Proxy {

namespace {
clr::Ref<clr::String> wide(const std::wstring& text) {
  return clr::String::FromWide(text);
}
}  // namespace

// Each branch returns, so functionId and message are moved from once at most. The caller owns the
// result.
std::unique_ptr<ApplicationExceptionProxy> ExceptionProxyConvertor::GenerateAPIException(
    const ApplicationException& e) {
  auto functionId = FunctionIdProxy::Create(e.getFile(), e.getLine(), e.getFunction());
  auto message = wide(e.getMessage());
  // Subclasses of the native classes below (from other native libraries) take the proxy of
  // their nearest known base.
  if (auto* argument = dynamic_cast<const InvalidArgumentException*>(&e)) {
    // An empty native name becomes a null one, so a reader of the proxy has a single sign that no
    // argument was named.
    const std::wstring& name = argument->getArgumentName();
    return std::make_unique<ArgumentExceptionProxy>(std::move(functionId),
                                                    name.empty() ? nullptr : wide(name), std::move(message));
  }
  if (dynamic_cast<const InvalidOperationApplicationException*>(&e))
    return std::make_unique<InvalidOperationExceptionProxy>(std::move(functionId), std::move(message));
  if (dynamic_cast<const ObjectNotFoundException*>(&e))
    return std::make_unique<ObjectNotFoundExceptionProxy>(std::move(functionId), std::move(message));
  if (dynamic_cast<const ModificationOutsideTransactionException*>(&e))
    return std::make_unique<ModificationOutsideTransactionExceptionProxy>(std::move(functionId),
                                                                          std::move(message));
  // A native failure that matches none of the classes tested above ends here, so the result is
  // never null.
  return std::make_unique<ApplicationExceptionProxy>(std::move(functionId), std::move(message));
}

}  // namespace Quandrel::Zarpo::Proxy
