#pragma once
// An application whose hospice receives what finalizers release, and the checks every failure
// of these tests makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <foundation/ExceptionProxy.h>
#include <zarpodb/DiscardedObjectsHospice.h>

#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace lifetime_test {

using testkit::WithApplication;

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

using testkit::utf8;

// The failure's class is checked by the catch clause; this checks what it carries.
inline void expectIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, const std::string& file,
                           uint32_t line, const std::string& function) {
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), file);
  EXPECT_EQ(e.get_FunctionId()->get_Line(), static_cast<int32_t>(line));
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), function);
}

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;
inline const std::string kWeakPointerUnit = "Source/CorebrixDBAPIManagedWeakPointer.cpp";
inline const std::string kTestUnit = "tests/runtime/lifetime/TestProxies.cpp";

}  // namespace lifetime_test
