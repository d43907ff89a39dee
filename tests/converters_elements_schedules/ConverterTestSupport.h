#pragma once
// What the tables of this area share: an application whose hospice takes what finalizers
// release, descriptors, reading a failure, and a pointer value no conversion writes.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <clr/GC.h>
#include <clr/IDisposable.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/CallFrame.h"
#include "conversion/ThrowSites.h"

namespace converters_es {

inline std::string utf8(const clr::Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

inline corebrix::ArgDescriptor descriptor(Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption option) {
  return corebrix::ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                 "gensrc/test/APITestProxy.cpp", 93, "pField", option);
}

inline void dispose(const clr::Ref<clr::Object>& proxy) {
  proxy.cast<clr::IDisposable>()->Dispose();
}

inline std::string headerOf(std::string_view converter) {
  return "inc/" + std::string(converter) + ".h";
}

// Checks a rejected null: the descriptor's argument and text, the converter's header, line and name.
template <class Conv>
void expectRejectedNull(const Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy& e,
                        const corebrix::ArgDescriptor& d) {
  EXPECT_EQ(utf8(e.get_ArgName()), "pField");
  EXPECT_EQ(utf8(e.get_Message()), utf8(d.materialize()->ToString()));
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), std::string(Conv::kName) + "::ManagedToNative");
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), headerOf(Conv::kName));
  EXPECT_EQ(e.get_FunctionId()->get_Line(), throwsites::nullThrowLine(headerOf(Conv::kName)));
}

alignas(std::max_align_t) inline unsigned char g_untouched[1];
// A pointer value no conversion produces: a variable still holding it was not written.
inline void* const kUntouched = g_untouched;

class WithApplication : public ::testing::Test {
 protected:
  void SetUp() override { m_app = ZarpoApplication::create(16); }
  void TearDown() override {
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }

  std::unique_ptr<ZarpoApplication> m_app;
};

inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";

}  // namespace converters_es
