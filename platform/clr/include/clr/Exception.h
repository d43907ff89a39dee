#pragma once
// Managed exceptions: C++ exception classes rooted at clr::Exception, thrown by value and caught
// by reference. They are not clr::Object: what they carry they hold by Ref.

#include <clr/String.h>

#include <exception>
#include <memory>
#include <string>

namespace clr {

class Exception : public std::exception {
 public:
  Exception();
  explicit Exception(Ref<String> message);
  Exception(Ref<String> message, std::exception_ptr inner);
  ~Exception() override;

  const Ref<String>& get_Message() const noexcept { return m_message; }
  const std::exception_ptr& get_InnerException() const noexcept { return m_inner; }
  const char* what() const noexcept override { return m_what.c_str(); }

  // Throws a copy of this exception as its most derived class, so that an exception made
  // now can be raised later without slicing.
  [[noreturn]] virtual void raise() const { throw *this; }
  virtual std::unique_ptr<Exception> clone() const { return std::make_unique<Exception>(*this); }

 protected:
  // For derived classes whose default message the runtime fixes.
  Exception(const char* defaultMessage, Ref<String> message);

 private:
  Ref<String> m_message;
  std::exception_ptr m_inner;
  std::string m_what;
};

// Declares raise() and clone() for the most derived class.
#define CLR_EXCEPTION_OVERRIDES(Name)                                                    \
  [[noreturn]] void raise() const override { throw *this; }                             \
  std::unique_ptr<::clr::Exception> clone() const override { return std::make_unique<Name>(*this); }

class SystemException : public Exception {
 public:
  using Exception::Exception;
  CLR_EXCEPTION_OVERRIDES(SystemException)
};

class NullReferenceException : public SystemException {
 public:
  NullReferenceException();
  explicit NullReferenceException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(NullReferenceException)
};

class ArgumentException : public SystemException {
 public:
  ArgumentException();
  ArgumentException(Ref<String> message, Ref<String> paramName = nullptr);
  const Ref<String>& get_ParamName() const noexcept { return m_paramName; }
  CLR_EXCEPTION_OVERRIDES(ArgumentException)

 private:
  Ref<String> m_paramName;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(Ref<String> paramName = nullptr, Ref<String> message = nullptr);
  CLR_EXCEPTION_OVERRIDES(ArgumentNullException)
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(Ref<String> paramName = nullptr, Ref<String> message = nullptr);
  CLR_EXCEPTION_OVERRIDES(ArgumentOutOfRangeException)
};

class InvalidOperationException : public SystemException {
 public:
  InvalidOperationException();
  explicit InvalidOperationException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(InvalidOperationException)
};

class ObjectDisposedException : public InvalidOperationException {
 public:
  explicit ObjectDisposedException(Ref<String> objectName);
  CLR_EXCEPTION_OVERRIDES(ObjectDisposedException)
};

class InvalidCastException : public SystemException {
 public:
  InvalidCastException();
  explicit InvalidCastException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(InvalidCastException)
};

class NotSupportedException : public SystemException {
 public:
  NotSupportedException();
  explicit NotSupportedException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(NotSupportedException)
};

// Reflective creation: no constructor fits the arguments.
class MissingMethodException : public SystemException {
 public:
  MissingMethodException();
  explicit MissingMethodException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(MissingMethodException)
};

// Reflective creation: the constructor itself threw; the original is the inner exception.
class TargetInvocationException : public Exception {
 public:
  explicit TargetInvocationException(std::exception_ptr inner);
  CLR_EXCEPTION_OVERRIDES(TargetInvocationException)
};

}  // namespace clr
