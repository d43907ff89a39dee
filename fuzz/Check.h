#pragma once
// What every fuzz target shares: a property check that reports and aborts (libFuzzer keeps the
// input that failed), and the switch that also holds the base library to the properties it does
// not meet yet.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                   \
  do {                                                                                     \
    if (!(cond)) {                                                                         \
      std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (0)

namespace fuzz {

// COREBRIX_FUZZ_STRICT=1 checks every property, also those the base library is known to miss;
// without it, such a check is kept to the inputs the library handles today.
inline bool strict() {
  static const bool on = [] {
    const char* v = std::getenv("COREBRIX_FUZZ_STRICT");
    return v && *v && *v != '0';
  }();
  return on;
}

}  // namespace fuzz
