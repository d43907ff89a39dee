#pragma once
// What both test units share: an application with one document, and the checks of a failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <clr/GC.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

namespace proxies_vas_test {

class WithDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app = ZarpoApplication::create(16);
    m_document = m_app->newDocument();
  }
  void TearDown() override {
    // A finalizer may be between reading the application and entering its hospice.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }
  ADocument& document() { return *m_document; }
  DiscardedObjectsHospice& hospice() { return m_app->getDiscardedObjectsHospice(); }

  std::unique_ptr<ZarpoApplication> m_app;
  ADocument* m_document = nullptr;
};

inline std::string utf8(const clr::Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

// The class is checked by the catch clause; this checks what the failure carries.
inline void expectIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, const std::string& file,
                           const std::string& function) {
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), file);
  EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), function);
}

inline const std::string kNamespace = "Quandrel::Zarpo::Proxy::DB::";
inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";
inline const std::string kWeakPointerUnit = "Source/CorebrixDBAPIManagedWeakPointer.cpp";

}  // namespace proxies_vas_test
