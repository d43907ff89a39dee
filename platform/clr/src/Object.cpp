#include <clr/Exception.h>
#include <clr/Object.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace clr {

bool Object::Equals(const Ref<Object>& other) const { return other.get() == this; }

int32_t Object::GetHashCode() const {
  auto v = reinterpret_cast<uintptr_t>(this);
  // The first shift drops the low address bits, which alignment leaves nearly constant; the second
  // folds in the bits from 36 up, which the 32-bit cast would lose.
  return static_cast<int32_t>((v >> 4) ^ (v >> 36));
}

namespace detail {

[[noreturn]] void throwNullReference() { throw NullReferenceException(); }

static std::string demangle(const char* name) {
  int status = 0;
  char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // A name that cannot be demangled is used as it stands.
  std::string s = status == 0 && d ? d : name;
  std::free(d);
  return s;
}

[[noreturn]] void throwInvalidCast(const char* from, const char* to) {
  throw InvalidCastException(String::FromUtf8("Unable to cast object of type '" + demangle(from) +
                                              "' to type '" + demangle(to) + "'."));
}

}  // namespace detail
}  // namespace clr
