#pragma once
// An application whose hospice receives what finalizers release, and the checks every failure
// of these tests makes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

namespace lifetime_test {

class WithApplication : public ::testing::Test {
 protected:
  void SetUp() override { m_app = ZarpoApplication::create(16); }
  void TearDown() override {
    // Not needed for safety: it only lets what a test dropped reach this application's hospice
    // rather than the no-application path.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }
  DiscardedObjectsHospice& hospice() { return m_app->getDiscardedObjectsHospice(); }

  std::unique_ptr<ZarpoApplication> m_app;
};

// Restores the hospice setting for objects released without an application.
class FreeAfterHospiceSetting {
 public:
  explicit FreeAfterHospiceSetting(bool value)
      : m_previous(DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(value)) {}
  ~FreeAfterHospiceSetting() {
    DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(m_previous);
  }

 private:
  bool m_previous;
};

inline std::string utf8(const clr::Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

// The failure's class is checked by the catch clause; this checks what it carries.
inline void expectIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, const std::string& file,
                           uint32_t line, const std::string& function) {
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), file);
  EXPECT_EQ(e.get_FunctionId()->get_Line(), static_cast<int32_t>(line));
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), function);
}

inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";
inline const std::string kWeakPointerUnit = "Source/CorebrixDBAPIManagedWeakPointer.cpp";
inline const std::string kTestUnit = "tests/lifetime/TestProxies.cpp";

}  // namespace lifetime_test
