#pragma once
// The managed exceptions of the interface. Thrown by value, caught by reference; each carries the
// identity of the member that failed.
//
// Class tree:
//
//   clr::Exception
//   └── ExceptionProxy                                 (abstract) identity of the failing member
//       ├── ApplicationExceptionProxy                  a rule of the application refused the call
//       │   ├── ArgumentExceptionProxy                 an argument was refused; names the argument
//       │   │   └── ArgumentNullExceptionProxy         a null argument was refused
//       │   ├── InvalidOperationExceptionProxy         the operation is not allowed now
//       │   ├── InvalidObjectExceptionProxy            the proxy's native object is disposed or gone
//       │   ├── ObjectNotFoundExceptionProxy           a referenced object does not exist
//       │   └── ModificationOutsideTransactionExceptionProxy  a change was made with no transaction
//       └── InternalExceptionProxy                     a fault of the implementation
//
// A caller that treats application failures as refusals (catching ApplicationExceptionProxy)
// thus never swallows an internal error. The last two application classes mirror the native
// ObjectNotFoundException and ModificationOutsideTransactionException; the native
// InvalidArgumentException and InvalidOperationApplicationException come back as
// ArgumentExceptionProxy and InvalidOperationExceptionProxy (ExceptionProxyConvertor).

#include <clr/Exception.h>
#include <foundation/FunctionIdProxy.h>

namespace Quandrel::Zarpo::Proxy {

class ExceptionProxy : public clr::Exception {
 public:
  const clr::Ref<FunctionIdProxy>& get_FunctionId() const noexcept { return m_functionId; }

  // Every concrete class raises and copies itself as its own class.
  [[noreturn]] void raise() const override = 0;
  std::unique_ptr<clr::Exception> clone() const override = 0;

 protected:
  // A null message takes defaultMessage, as the runtime's exceptions do.
  ExceptionProxy(clr::Ref<FunctionIdProxy> functionId, const char* defaultMessage,
                 clr::Ref<clr::String> message);

 private:
  clr::Ref<FunctionIdProxy> m_functionId;
};

class ApplicationExceptionProxy : public ExceptionProxy {
 public:
  ApplicationExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(ApplicationExceptionProxy)

 protected:
  ApplicationExceptionProxy(clr::Ref<FunctionIdProxy> functionId, const char* defaultMessage,
                            clr::Ref<clr::String> message);
};

class ArgumentExceptionProxy : public ApplicationExceptionProxy {
 public:
  // The argument's name first, then the message.
  ArgumentExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> argName,
                         clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(ArgumentExceptionProxy)

  const clr::Ref<clr::String>& get_ArgName() const noexcept { return m_argName; }

 protected:
  ArgumentExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> argName,
                         const char* defaultMessage, clr::Ref<clr::String> message);

 private:
  clr::Ref<clr::String> m_argName;
};

class ArgumentNullExceptionProxy : public ArgumentExceptionProxy {
 public:
  // Message "Value cannot be null."
  ArgumentNullExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> argName);
  ArgumentNullExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> argName,
                             clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(ArgumentNullExceptionProxy)
};

class InvalidOperationExceptionProxy : public ApplicationExceptionProxy {
 public:
  InvalidOperationExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(InvalidOperationExceptionProxy)
};

class InvalidObjectExceptionProxy : public ApplicationExceptionProxy {
 public:
  InvalidObjectExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(InvalidObjectExceptionProxy)
};

class ObjectNotFoundExceptionProxy : public ApplicationExceptionProxy {
 public:
  ObjectNotFoundExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(ObjectNotFoundExceptionProxy)
};

class ModificationOutsideTransactionExceptionProxy : public ApplicationExceptionProxy {
 public:
  ModificationOutsideTransactionExceptionProxy(clr::Ref<FunctionIdProxy> functionId,
                                               clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(ModificationOutsideTransactionExceptionProxy)
};

class InternalExceptionProxy : public ExceptionProxy {
 public:
  InternalExceptionProxy(clr::Ref<FunctionIdProxy> functionId, clr::Ref<clr::String> message);
  CLR_EXCEPTION_OVERRIDES(InternalExceptionProxy)
};

}  // namespace Quandrel::Zarpo::Proxy
