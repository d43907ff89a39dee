#include <foundationnative/ApplicationException.h>

#include <utility>

// Out of line so that every library sees one set of type records for these classes: the proxy
// boundary tells them apart with run-time casts across shared objects.
ApplicationException::ApplicationException(std::wstring message, std::source_location where)
    : m_message(std::move(message)), m_where(where) {}
ApplicationException::~ApplicationException() = default;

InvalidArgumentException::InvalidArgumentException(std::wstring argumentName, std::wstring message,
                                                   std::source_location where)
    : ApplicationException(std::move(message), where), m_argumentName(std::move(argumentName)) {}
InvalidArgumentException::~InvalidArgumentException() = default;

InvalidOperationApplicationException::InvalidOperationApplicationException(std::wstring message,
                                                                           std::source_location where)
    : ApplicationException(std::move(message), where) {}
InvalidOperationApplicationException::~InvalidOperationApplicationException() = default;

ObjectNotFoundException::ObjectNotFoundException(std::wstring message, std::source_location where)
    : ApplicationException(std::move(message), where) {}
ObjectNotFoundException::~ObjectNotFoundException() = default;

ModificationOutsideTransactionException::ModificationOutsideTransactionException(std::wstring message,
                                                                                 std::source_location where)
    : ApplicationException(std::move(message), where) {}
ModificationOutsideTransactionException::~ModificationOutsideTransactionException() = default;
