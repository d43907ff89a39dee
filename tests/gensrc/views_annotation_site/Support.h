#pragma once
// What both test units share: an application with one document, and the checks of a failure.

#include <gtest/gtest.h>

#include <string>

#include <foundation/ExceptionProxy.h>

#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace proxies_vas_test {

using testkit::WithDocument;

using testkit::utf8;

// The class is checked by the catch clause; this checks what the failure carries.
inline void expectIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, const std::string& file,
                           const std::string& function) {
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), file);
  EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), function);
}

inline const std::string kNamespace = "Quandrel::Zarpo::Proxy::DB::";
using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;
inline const std::string kWeakPointerUnit = "Source/CorebrixDBAPIManagedWeakPointer.cpp";

}  // namespace proxies_vas_test
