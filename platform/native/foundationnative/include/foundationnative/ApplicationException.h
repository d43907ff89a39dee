#pragma once
// Native exceptions for the database's own rules. Native code throws them by value and lets them
// pass; the proxy boundary catches ApplicationException by reference and turns it into the
// matching managed exception proxy, so these classes are deliberately not std::exceptions: any
// other native exception is an internal error there.
//
// Class tree (each class names the rule family it reports):
//
//   ApplicationException                       a database rule refused the operation
//   ├── InvalidArgumentException               an argument's value breaks a rule; names the argument
//   ├── InvalidOperationApplicationException   the object's current state forbids the operation
//   ├── ObjectNotFoundException                a referenced element or object does not exist
//   └── ModificationOutsideTransactionException  a document was changed with no open transaction
//
// Every exception keeps the native source location of its throw site (file, line, function) as
// its identity; a copy keeps it too, since the location's texts have static storage.

#include <cstdint>
#include <source_location>
#include <string>

class ApplicationException {
 public:
  explicit ApplicationException(std::wstring message,
                                std::source_location where = std::source_location::current());
  ApplicationException(const ApplicationException&) = default;
  ApplicationException& operator=(const ApplicationException&) = default;
  virtual ~ApplicationException();

  const std::wstring& getMessage() const noexcept { return m_message; }
  const char* getFile() const noexcept { return m_where.file_name(); }
  int32_t getLine() const noexcept { return static_cast<int32_t>(m_where.line()); }
  const char* getFunction() const noexcept { return m_where.function_name(); }

 private:
  std::wstring m_message;
  std::source_location m_where;
};

class InvalidArgumentException : public ApplicationException {
 public:
  // The argument's name as the native declaration spells it; empty when the rule concerns no
  // single argument.
  InvalidArgumentException(std::wstring argumentName, std::wstring message,
                           std::source_location where = std::source_location::current());
  ~InvalidArgumentException() override;

  const std::wstring& getArgumentName() const noexcept { return m_argumentName; }

 private:
  std::wstring m_argumentName;
};

class InvalidOperationApplicationException : public ApplicationException {
 public:
  explicit InvalidOperationApplicationException(std::wstring message,
                                                std::source_location where = std::source_location::current());
  ~InvalidOperationApplicationException() override;
};

class ObjectNotFoundException : public ApplicationException {
 public:
  explicit ObjectNotFoundException(std::wstring message,
                                   std::source_location where = std::source_location::current());
  ~ObjectNotFoundException() override;
};

class ModificationOutsideTransactionException : public ApplicationException {
 public:
  explicit ModificationOutsideTransactionException(
      std::wstring message, std::source_location where = std::source_location::current());
  ~ModificationOutsideTransactionException() override;
};
