/*
 * Builds the exception family, whose members carry a message and the source file, line and
 * function handed in by whoever creates them. The base constructor stores all four values. The
 * derived constructors pass the location on unchanged, so it stays the one the creator named and
 * never becomes a line of this code.
 */
#include <foundationnative/ApplicationException.h>

#include <utility>

// Out of line so that every library sees one set of type records for these classes: the proxy
// boundary tells them apart with run-time casts across shared objects.
ApplicationException::ApplicationException(std::wstring message, const char* file, uint32_t line,
                                           const char* function)
    : m_message(std::move(message)), m_file(file), m_line(line), m_function(function) {}
ApplicationException::~ApplicationException() = default;

// The base part is built first and takes the message, then the argument name is moved in from its
// own string, so neither move disturbs the other. Both texts arrive by value, which spares a
// caller passing a temporary a copy.
InvalidArgumentException::InvalidArgumentException(std::wstring argumentName, std::wstring message,
                                                   const char* file, uint32_t line, const char* function)
    : ApplicationException(std::move(message), file, line, function),
      m_argumentName(std::move(argumentName)) {}
InvalidArgumentException::~InvalidArgumentException() = default;

InvalidOperationApplicationException::InvalidOperationApplicationException(std::wstring message,
                                                                           const char* file, uint32_t line,
                                                                           const char* function)
    : ApplicationException(std::move(message), file, line, function) {}
InvalidOperationApplicationException::~InvalidOperationApplicationException() = default;

ObjectNotFoundException::ObjectNotFoundException(std::wstring message, const char* file, uint32_t line,
                                                 const char* function)
    : ApplicationException(std::move(message), file, line, function) {}
ObjectNotFoundException::~ObjectNotFoundException() = default;

// Sets nothing beyond the base part, like the two classes above, so the type alone marks this
// failure.
ModificationOutsideTransactionException::ModificationOutsideTransactionException(std::wstring message,
                                                                                 const char* file,
                                                                                 uint32_t line,
                                                                                 const char* function)
    : ApplicationException(std::move(message), file, line, function) {}
ModificationOutsideTransactionException::~ModificationOutsideTransactionException() = default;
