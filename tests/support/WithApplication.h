#pragma once
// The application the proxy suites run in. Its hospice takes what finalizers release, so it goes
// only after the finalizer thread has handed over everything it was given.

#include <gtest/gtest.h>

#include <memory>

#include <clr/GC.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

namespace testkit {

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

// The same with one open document.
class WithDocument : public WithApplication {
 protected:
  void SetUp() override {
    WithApplication::SetUp();
    m_document = m_app->newDocument();
  }
  ADocument& document() { return *m_document; }

  ADocument* m_document = nullptr;
};

}  // namespace testkit
