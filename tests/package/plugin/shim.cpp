// An add-in as a host loads it: a library that links the package and offers the host one C entry.
// The host knows nothing of the package; the package's libraries arrive as the add-in's
// dependencies, after the host's threads and its static TLS block were set up.

#include "LevelRoundTrip.h"

#include <cstdio>
#include <string>

// 0 when the level made through its proxy reads what it was made with.
extern "C" int corebrix_plugin_create_level() {
  const std::string failure = levelRoundTrip(L"Plug-in");
  if (failure.empty()) return 0;
  std::fprintf(stderr, "plug-in: %s\n", failure.c_str());
  return 1;
}
