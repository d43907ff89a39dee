/*
 * Builds the failures the proxy layer throws, each carrying the identity of a function and two
 * texts: a fixed default for its class and an optional message from the caller. The constructors
 * pass all of these down their base chain until ExceptionProxy gives the texts to clr::Exception
 * and keeps the identity. Application failures and internal ones part directly above
 * ExceptionProxy, so a handler for the first kind does not catch the second.
 */
#include <foundation/ExceptionProxy.h>

#include <utility>

// Constructors live here: exceptions are built on failure paths only.
namespace Quandrel::Zarpo::Proxy {

namespace {
// These literals live as long as the library, so the constructors can hand on the bare pointer
// without copying the text.
constexpr const char* kApplicationMessage = "Error in the application.";
constexpr const char* kArgumentMessage = "Value does not fall within the expected range.";
constexpr const char* kArgumentNullMessage = "Value cannot be null.";
constexpr const char* kInvalidOperationMessage =
    "Operation is not valid due to the current state of the object.";
constexpr const char* kInvalidObjectMessage = "The object is not valid.";
constexpr const char* kObjectNotFoundMessage = "The referenced object was not found.";
constexpr const char* kModificationOutsideTransactionMessage =
    "The document cannot be modified outside of a transaction.";
constexpr const char* kInternalMessage = "An internal error occurred.";
}  // namespace

// The base is initialised before the member, but the two moves empty different parameters, so
// neither value is lost.
ExceptionProxy::ExceptionProxy(clr::Ref<FunctionIdProxy> functionId, const char* defaultMessage,
                               clr::Ref<clr::String> message)
    : clr::Exception(defaultMessage, std::move(message)), m_functionId(std::move(functionId)) {}

ApplicationExceptionProxy::ApplicationExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                     clr::Ref<clr::String> message)
    : ExceptionProxy(std::move(functionId), kApplicationMessage, std::move(message)) {}
// Lets a derived class put its own default in place of the general application text; the more
// specific application failures below come through here.
ApplicationExceptionProxy::ApplicationExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                     const char* defaultMessage,
                                                     clr::Ref<clr::String> message)
    : ExceptionProxy(std::move(functionId), defaultMessage, std::move(message)) {}

// Delegates to the next overload so that the argument name is stored in one place, whichever
// default text applies.
ArgumentExceptionProxy::ArgumentExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                               clr::Ref<clr::String> argName, clr::Ref<clr::String> message)
    : ArgumentExceptionProxy(std::move(functionId), std::move(argName), kArgumentMessage,
                             std::move(message)) {}
// The name is stored beside the message and is not worked into it; a caller that wants the name in
// the text must write it there.
ArgumentExceptionProxy::ArgumentExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                               clr::Ref<clr::String> argName, const char* defaultMessage,
                                               clr::Ref<clr::String> message)
    : ApplicationExceptionProxy(std::move(functionId), defaultMessage, std::move(message)),
      m_argName(std::move(argName)) {}

// The null message means the caller has no text of its own, so the default is the only text that
// reaches clr::Exception.
ArgumentNullExceptionProxy::ArgumentNullExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                       clr::Ref<clr::String> argName)
    : ArgumentExceptionProxy(std::move(functionId), std::move(argName), kArgumentNullMessage, nullptr) {}
ArgumentNullExceptionProxy::ArgumentNullExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                       clr::Ref<clr::String> argName,
                                                       clr::Ref<clr::String> message)
    : ArgumentExceptionProxy(std::move(functionId), std::move(argName), kArgumentNullMessage,
                             std::move(message)) {}

InvalidOperationExceptionProxy::InvalidOperationExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                               clr::Ref<clr::String> message)
    : ApplicationExceptionProxy(std::move(functionId), kInvalidOperationMessage, std::move(message)) {}

// One source is throwDisposed, which raises this when a standalone proxy is used after its native
// object was released.
InvalidObjectExceptionProxy::InvalidObjectExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                         clr::Ref<clr::String> message)
    : ApplicationExceptionProxy(std::move(functionId), kInvalidObjectMessage, std::move(message)) {}

ObjectNotFoundExceptionProxy::ObjectNotFoundExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                                           clr::Ref<clr::String> message)
    : ApplicationExceptionProxy(std::move(functionId), kObjectNotFoundMessage, std::move(message)) {}

ModificationOutsideTransactionExceptionProxy::ModificationOutsideTransactionExceptionProxy(
    clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message)
    : ApplicationExceptionProxy(std::move(functionId), kModificationOutsideTransactionMessage,
                                std::move(message)) {}

// Derives from ExceptionProxy directly, so it can't be a result of GenerateAPIException, which
// returns an ApplicationExceptionProxy.
InternalExceptionProxy::InternalExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                               clr::Ref<clr::String> message)
    : ExceptionProxy(std::move(functionId), kInternalMessage, std::move(message)) {}

}  // namespace Quandrel::Zarpo::Proxy
