#pragma once
// What the lighting and analysis proxy tests share: an application whose hospice receives what
// finalizers release, and reading what a failure carries.

#include <string>

#include <clr/String.h>
#include <clr/Type.h>
#include <foundation/ExceptionProxy.h>

#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace proxies_test {

using Creator = clr::Ref<clr::Object> (*)(void* native, bool owned);

using testkit::utf8;

// "A::B::C" as the managed type's full name "A.B.C".
inline std::string managedName(std::string qualified) {
  for (size_t at = qualified.find("::"); at != std::string::npos; at = qualified.find("::", at))
    qualified.replace(at, 2, ".");
  return qualified;
}

template <class T>
std::string fullNameOf() {
  return utf8(clr::typeOf<T>()->get_FullName());
}

using testkit::WithApplication;

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

}  // namespace proxies_test
