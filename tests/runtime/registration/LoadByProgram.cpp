// Loads the library as a program that knows only the foundation would: by dlopen of its shared
// object. Before the load none of its registrations exist; once dlopen returns all of them do.
// In "conflict" mode a child process first registers a different creator for a class the
// library wraps, and the load must fail the process rather than leave half-filled tables.
//
// Usage: registration_load_check <path of libCorebrixDBAPI.so>

#include <basekit/AObject.h>
#include <corebrixdb/Datums.h>
#include <foundation/InternalAPITypeMap.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Registration = InternalAPIMapsInitializer::Registration;

int failures = 0;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

size_t countOf(const std::vector<Registration>& log, const Registration& wanted) {
  size_t n = 0;
  for (const Registration& r : log) n += r == wanted;
  return n;
}

size_t indexOf(const std::vector<Registration>& log, const Registration& wanted) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i] == wanted) return i;
  return log.size();
}

const Registration kFirstCurveEntry{Registration::Kind::TypeToProxyType,
                                    "Quandrel.Zarpo.Proxy.DB.Structure.AreaReinforcementCurveProxy",
                                    "Quandrel.Zarpo.Proxy.DB.CurveElementProxy"};
const Registration kLastCurveEntry{Registration::Kind::TypeToProxyType,
                                   "Quandrel.Zarpo.Proxy.DB.SymbolicCurveProxy",
                                   "Quandrel.Zarpo.Proxy.DB.CurveElementProxy"};
const Registration kFirstCreator{Registration::Kind::Creator, "AdvancedLossFactor", {}};
const Registration kLevelCreator{Registration::Kind::Creator, "Level", {}};
const Registration kLevelTypeMap{Registration::Kind::TypeToNativeClass, "Quandrel.Zarpo.Proxy.DB.LevelProxy",
                                 "Level"};
const Registration kLastTypeMap{Registration::Kind::TypeToNativeClass,
                                "Quandrel.Zarpo.Proxy.DB.ModelTextProxy", "Text3dElem"};
const Registration kTypeMapOnly{Registration::Kind::TypeToNativeClass,
                                "Quandrel.Zarpo.Proxy.DB.DimensionEqualityLabelFormattingProxy",
                                "DimensionEqualityLabelFormatting"};
const Registration kNoCreator{Registration::Kind::Creator, "DimensionEqualityLabelFormatting", {}};

// Fourteen curve entries, 108 creators and 109 type map entries.
constexpr size_t kRegistrations = 14 + 108 + 109;

int load(const char* library) {
  const std::vector<Registration> before = InternalAPIMapsInitializer::registrationsForTests();
  check(countOf(before, kFirstCurveEntry) == 0 && countOf(before, kLevelCreator) == 0,
        "nothing of the library is registered before it is loaded");

  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "FAILED: dlopen: %s\n", dlerror());
    return 1;
  }

  const std::vector<Registration> after = InternalAPIMapsInitializer::registrationsForTests();
  for (const Registration* r : {&kFirstCurveEntry, &kLastCurveEntry, &kFirstCreator, &kLevelCreator,
                                &kLevelTypeMap, &kLastTypeMap, &kTypeMapOnly})
    check(countOf(after, *r) == 1, ("registered once at load: " + r->key).c_str());
  check(countOf(after, kNoCreator) == 0, "DimensionEqualityLabelFormatting has no creator");
  check(indexOf(after, kLastCurveEntry) < indexOf(after, kFirstCreator),
        "the curve entries come before the generated registrations");
  check(indexOf(after, kLevelCreator) + 1 == indexOf(after, kLevelTypeMap),
        "a creator, then its type map entry");
  // Sibling libraries loaded as dependencies register too; this library adds exactly its own.
  check(indexOf(after, kLastTypeMap) - indexOf(after, kFirstCurveEntry) + 1 == kRegistrations,
        "the library's registrations are contiguous and complete");

  // Nothing runs again: a second load of the same object registers nothing.
  void* again = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  check(again == handle, "the second dlopen returns the loaded library");
  check(InternalAPIMapsInitializer::registrationsForTests().size() == after.size(),
        "loading again registers nothing");
  return failures == 0 ? 0 : 1;
}

clr::Ref<clr::Object> conflictingCreator(void*, bool) {
  return nullptr;
}

// The child registers another creator for Level, then loads: the library's registration is
// refused and must end the child abnormally.
int loadAfterConflict(const char* library) {
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    (void)InternalAPIMapsInitializer(Level::s_GetARunTimeClass(), &conflictingCreator);
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    _exit(handle ? 0 : 3);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 1;
  check(!(WIFEXITED(status) && WEXITSTATUS(status) == 0), "a refused registration fails the load");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <library> [conflict]\n", argv[0]);
    return 2;
  }
  if (argc > 2 && std::string(argv[2]) == "conflict") return loadAfterConflict(argv[1]);
  return load(argv[1]);
}
