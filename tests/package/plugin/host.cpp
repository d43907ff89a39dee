// A host that links none of the package, as an application loading an add-in or a scripting
// language loading an extension: it loads the add-in named on its command line with
// dlopen(RTLD_NOW | RTLD_LOCAL) and calls its one entry. Exit code 0 when both succeed.
//
// The add-in is never unloaded: the package's finalizer thread runs in its libraries until the
// process ends.

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <add-in>\n", argv[0]);
    return 2;
  }
  void* const addIn = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!addIn) {
    std::fprintf(stderr, "host: cannot load the add-in: %s\n", dlerror());
    return 1;
  }
  using Entry = int (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(addIn, "corebrix_plugin_create_level"));
  if (!entry) {
    std::fprintf(stderr, "host: the add-in has no entry: %s\n", dlerror());
    return 1;
  }
  if (entry() != 0) {
    std::fprintf(stderr, "host: the add-in failed\n");
    return 1;
  }
  std::printf("host: the add-in created a level through its proxy and read it back\n");
  return 0;
}
