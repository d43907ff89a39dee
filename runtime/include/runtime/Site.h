#pragma once
// Where a throw site is written: file and line, taken as a default argument at the caller.
// std::source_location does the same, but clang with libstdc++ 12 cannot compile it; both
// compilers evaluate these builtins at the call site, so identities read the same under either.

#include <cstdint>

namespace corebrix {

struct Site {
  static constexpr Site current(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE()) noexcept {
    return Site(file, line);
  }

  constexpr const char* file_name() const noexcept { return m_file; }
  constexpr uint32_t line() const noexcept { return m_line; }

 private:
  constexpr Site(const char* file, uint32_t line) noexcept : m_file(file), m_line(line) {}

  const char* m_file;
  uint32_t m_line;
};

}  // namespace corebrix
