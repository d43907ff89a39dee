#pragma once
// What the lighting and analysis proxy tests share: an application whose hospice receives what
// finalizers release, and reading what a failure carries.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <clr/GC.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

namespace proxies_test {

using Creator = clr::Ref<clr::Object> (*)(void* native, bool owned);

inline std::string utf8(const clr::Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

// "A::B::C" as the managed type's full name "A.B.C".
inline std::string managedName(std::string qualified) {
  for (size_t at = qualified.find("::"); at != std::string::npos; at = qualified.find("::", at))
    qualified.replace(at, 2, ".");
  return qualified;
}

template <class T>
std::string fullNameOf() {
  return utf8(clr::typeof<T>()->get_FullName());
}

class WithApplication : public ::testing::Test {
 protected:
  void SetUp() override { m_app = ZarpoApplication::create(16); }
  void TearDown() override {
    // A finalizer may be between reading the application and entering its hospice.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }
  DiscardedObjectsHospice& hospice() { return m_app->getDiscardedObjectsHospice(); }

  std::unique_ptr<ZarpoApplication> m_app;
};

inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";

}  // namespace proxies_test
