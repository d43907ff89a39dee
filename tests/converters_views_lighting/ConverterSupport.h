/*
 * Gives conversion tests a common footing: a fixture that owns the application while a test runs,
 * a builder for the argument descriptor a conversion reports on, and the texts a failure is
 * compared with. Teardown has a fixed order, finalizers first and the application second.
 */
#pragma once
// What the tables of this area share: an application whose hospice takes what finalizers
// release, descriptors, and reading a failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <clr/GC.h>
#include <clr/IDisposable.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/CallFrame.h"

namespace converters_test {

inline std::string utf8(const clr::Ref<clr::String>& s) {
  // A null string becomes a visible marker, so a failed comparison prints it instead of
  // dereferencing null.
  return s ? s->ToUtf8() : std::string("<null>");
}

inline corebrix::ArgDescriptor descriptor(Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption option) {
  return corebrix::ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                 "gensrc/test/APITestProxy.cpp", 417, "pArg", option);
}

inline void dispose(const clr::Ref<clr::Object>& proxy) {
  proxy.cast<clr::IDisposable>()->Dispose();
}

class WithApplication : public ::testing::Test {
 protected:
  void SetUp() override { m_app = ZarpoApplication::create(16); }
  void TearDown() override {
    // Finalizers still pending hand their objects to the application's hospice, so they must run
    // before the reset below destroys it.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }

  std::unique_ptr<ZarpoApplication> m_app;
};

inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";

}  // namespace converters_test
