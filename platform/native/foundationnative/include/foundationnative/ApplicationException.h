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
// its identity; a copy keeps it too, since the location's texts have static storage. The location
// is taken by the compilers' builtins as default arguments, which g++ and clang evaluate alike at
// the throw site (std::source_location's function name differs between them, and clang 14 cannot
// compile libstdc++ 12's).

#include <cstdint>
#include <string>

class ApplicationException {
 public:
  explicit ApplicationException(std::wstring message, const char* file = __builtin_FILE(),
                                uint32_t line = __builtin_LINE(),
                                const char* function = __builtin_FUNCTION());
  ApplicationException(const ApplicationException&) = default;
  ApplicationException& operator=(const ApplicationException&) = default;
  virtual ~ApplicationException();

  const std::wstring& getMessage() const noexcept { return m_message; }
  const char* getFile() const noexcept { return m_file; }
  int32_t getLine() const noexcept { return static_cast<int32_t>(m_line); }
  const char* getFunction() const noexcept { return m_function; }

 private:
  std::wstring m_message;
  const char* m_file;
  uint32_t m_line;
  const char* m_function;
};

class InvalidArgumentException : public ApplicationException {
 public:
  // The argument's name as the native declaration spells it; empty when the rule concerns no
  // single argument.
  InvalidArgumentException(std::wstring argumentName, std::wstring message,
                           const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE(),
                           const char* function = __builtin_FUNCTION());
  ~InvalidArgumentException() override;

  const std::wstring& getArgumentName() const noexcept { return m_argumentName; }

 private:
  std::wstring m_argumentName;
};

class InvalidOperationApplicationException : public ApplicationException {
 public:
  explicit InvalidOperationApplicationException(std::wstring message, const char* file = __builtin_FILE(),
                                                uint32_t line = __builtin_LINE(),
                                                const char* function = __builtin_FUNCTION());
  ~InvalidOperationApplicationException() override;
};

class ObjectNotFoundException : public ApplicationException {
 public:
  explicit ObjectNotFoundException(std::wstring message, const char* file = __builtin_FILE(),
                                   uint32_t line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION());
  ~ObjectNotFoundException() override;
};

class ModificationOutsideTransactionException : public ApplicationException {
 public:
  explicit ModificationOutsideTransactionException(std::wstring message, const char* file = __builtin_FILE(),
                                                   uint32_t line = __builtin_LINE(),
                                                   const char* function = __builtin_FUNCTION());
  ~ModificationOutsideTransactionException() override;
};
