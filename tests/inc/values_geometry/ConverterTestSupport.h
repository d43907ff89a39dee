#pragma once
// Descriptors and the check of a converter's own failures.

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "runtime/CallFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace convtest {

using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;

inline const ArgDescriptor kRejectNull("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                       "gensrc/test/Unit.cpp", 42, "elemId",
                                       ManagedProxyToNativeOption::NullNotAllowed);
inline const ArgDescriptor kAllowNull("Quandrel::Zarpo::Proxy::DB::TestProxy::Member", "gensrc/test/Unit.cpp",
                                      43, "otherConnector", ManagedProxyToNativeOption::NullAllowed);

// The identity a converter's failure carries: its header, a line in it, "<name>::ManagedToNative".
inline void expectIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, std::string_view converter,
                           std::string_view folder, int line) {
  const auto& id = e.get_FunctionId();
  ASSERT_TRUE(id);
  EXPECT_EQ(id->get_Function()->ToUtf8(), std::string(converter) + "::ManagedToNative");
  EXPECT_EQ(id->get_File()->ToUtf8(), std::string(folder) + "/" + std::string(converter) + ".h");
  if (line > 0)
    EXPECT_EQ(id->get_Line(), line);
  else
    EXPECT_GT(id->get_Line(), 0);
}

// A null rejected under option 0: the descriptor's argument name and text, the converter's identity.
inline void expectRejectedNull(const std::function<void()>& convert, std::string_view converter,
                               std::string_view folder, int line) {
  try {
    convert();
    ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
  } catch (const Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ArgName()->ToUtf8(), "elemId");
    EXPECT_EQ(e.get_Message()->ToUtf8(), kRejectNull.materialize()->ToString()->ToUtf8());
    expectIdentity(e, converter, folder, line);
  }
}

}  // namespace convtest
