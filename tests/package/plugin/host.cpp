// A host that links none of the package, as an application loading an add-in or a scripting
// language loading an extension: it loads each library named on its command line in turn with
// dlopen(RTLD_NOW | RTLD_LOCAL), then calls the last one's entry. Exit code 0 when all succeed.
//
// The add-in is never unloaded: the package's finalizer thread runs in its libraries until the
// process ends.

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <library>... <add-in>\n", argv[0]);
    return 2;
  }
  void* addIn = nullptr;
  for (int i = 1; i < argc; ++i) {
    addIn = dlopen(argv[i], RTLD_NOW | RTLD_LOCAL);
    if (!addIn) {
      std::fprintf(stderr, "host: cannot load %s: %s\n", argv[i], dlerror());
      return 1;
    }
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
