#pragma once
// What the tables of this area share: an application whose hospice takes what finalizers
// release, descriptors, reading a failure, and a pointer value no conversion writes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include "runtime/CallFrame.h"
#include "support/ThrowSites.h"
#include "support/ConverterKit.h"
#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace converters_es {

using testkit::utf8;

inline corebrix::ArgDescriptor descriptor(Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption option) {
  return corebrix::ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                 "gensrc/test/APITestProxy.cpp", 93, "pField", option);
}

using testkit::dispose;
using testkit::headerOf;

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

using testkit::kUntouched;

using testkit::WithApplication;

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

}  // namespace converters_es
