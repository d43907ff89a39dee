/*
 * Builds the managed exceptions, giving each a message and a UTF-8 copy of it made once, at
 * construction. Most constructors pass their base a default text together with the caller's
 * message, which may be null. A null message selects the default, while an empty one is kept as
 * given.
 */
#include <clr/Exception.h>

namespace clr {

namespace {
// Null gives an empty string, so a null message can be converted too.
std::string utf8(const Ref<String>& s) { return s ? s->ToUtf8() : std::string(); }
}  // namespace

Exception::Exception() : Exception("Exception of type 'System.Exception' was thrown.", nullptr) {}
// A null message stays null here, with no default put in. The copy is made from m_message because
// the parameter has already been moved from.
Exception::Exception(Ref<String> message) : m_message(std::move(message)), m_what(utf8(m_message)) {}
Exception::Exception(Ref<String> message, std::exception_ptr inner)
    : m_message(std::move(message)), m_inner(std::move(inner)), m_what(utf8(m_message)) {}
// The literal becomes a managed string only when message is null.
Exception::Exception(const char* defaultMessage, Ref<String> message)
    : Exception(message ? std::move(message) : String::FromUtf8(defaultMessage)) {}
Exception::~Exception() = default;

NullReferenceException::NullReferenceException()
    : SystemException("Object reference not set to an instance of an object.", nullptr) {}
NullReferenceException::NullReferenceException(Ref<String> message)
    : SystemException("Object reference not set to an instance of an object.", std::move(message)) {}

ArgumentException::ArgumentException() : SystemException("Value does not fall within the expected range.", nullptr) {}
ArgumentException::ArgumentException(Ref<String> message, Ref<String> paramName)
    : SystemException("Value does not fall within the expected range.", std::move(message)),
      m_paramName(std::move(paramName)) {}

// The parameter name comes first here but second in ArgumentException, so the two are swapped. The
// default is chosen here because a null passed on would get the base's more general text.
ArgumentNullException::ArgumentNullException(Ref<String> paramName, Ref<String> message)
    : ArgumentException(message ? std::move(message) : String::FromUtf8("Value cannot be null."),
                        std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(Ref<String> paramName, Ref<String> message)
    : ArgumentException(message ? std::move(message) : String::FromUtf8("Specified argument was out of the range of valid values."),
                        std::move(paramName)) {}

InvalidOperationException::InvalidOperationException()
    : SystemException("Operation is not valid due to the current state of the object.", nullptr) {}
InvalidOperationException::InvalidOperationException(Ref<String> message)
    : SystemException("Operation is not valid due to the current state of the object.", std::move(message)) {}

// The name is placed between quotes: "Stream" ends the text with 'Stream'. and null leaves the
// quotes empty.
ObjectDisposedException::ObjectDisposedException(Ref<String> objectName)
    : InvalidOperationException(String::FromUtf8("Cannot access a disposed object. Object name: '" +
                                                 (objectName ? objectName->ToUtf8() : std::string()) + "'.")) {}

InvalidCastException::InvalidCastException() : SystemException("Specified cast is not valid.", nullptr) {}
InvalidCastException::InvalidCastException(Ref<String> message)
    : SystemException("Specified cast is not valid.", std::move(message)) {}

NotSupportedException::NotSupportedException() : SystemException("Specified method is not supported.", nullptr) {}
NotSupportedException::NotSupportedException(Ref<String> message)
    : SystemException("Specified method is not supported.", std::move(message)) {}

MissingMethodException::MissingMethodException()
    : SystemException("Attempted to access a missing method.", nullptr) {}
MissingMethodException::MissingMethodException(Ref<String> message)
    : SystemException("Attempted to access a missing method.", std::move(message)) {}

// Keeps the exception thrown by the invoked code as the inner one, so the cause survives the
// wrapping.
TargetInvocationException::TargetInvocationException(std::exception_ptr inner)
    : Exception(String::FromUtf8("Exception has been thrown by the target of an invocation."), std::move(inner)) {}

}  // namespace clr
