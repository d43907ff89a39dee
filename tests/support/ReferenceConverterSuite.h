#pragma once
// The reference converters' suite, managed to native: the null rule, lending, and the failure of
// an ended proxy. A unit instantiates it with its rows:
//   INSTANTIATE_TEST_SUITE_P(Table, ReferenceConverters, ::testing::ValuesIn(rows), ...);
// Include it from one unit of a test binary only: it defines the tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include "runtime/CallFrame.h"
#include "support/ConverterKit.h"
#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace testkit {

class ReferenceConverters : public WithApplication, public ::testing::WithParamInterface<RefRow> {
 protected:
  static corebrix::ArgDescriptor descriptor(Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption option) {
    return corebrix::ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                   "gensrc/test/APITestProxy.cpp", 93, "pField", option);
  }
};

using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;

TEST_P(ReferenceConverters, RejectedNullNamesTheArgumentAndTheConverter) {
  const RefRow& row = GetParam();
  EXPECT_EQ(row.file, headerOf(row.converter));
  for (auto option :
       {ManagedProxyToNativeOption::NullNotAllowed, static_cast<ManagedProxyToNativeOption>(7)}) {
    const corebrix::ArgDescriptor d = descriptor(option);
    void* out = kUntouched;
    try {
      row.convert(nullptr, out, &d);
      ADD_FAILURE() << "a null proxy passed under option " << static_cast<int32_t>(option);
    } catch (const Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_ArgName()), "pField");
      EXPECT_EQ(utf8(e.get_Message()), utf8(d.materialize()->ToString()));
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), row.converter + "::ManagedToNative");
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), row.file);
      EXPECT_EQ(e.get_FunctionId()->get_Line(), static_cast<int32_t>(row.line));
    }
    EXPECT_EQ(out, kUntouched);
  }
}

TEST_P(ReferenceConverters, NullUnderOptionOneWritesNullAndWithoutDescriptorNothing) {
  const RefRow& row = GetParam();
  const corebrix::ArgDescriptor allow = descriptor(ManagedProxyToNativeOption::NullAllowed);
  void* out = kUntouched;
  row.convert(nullptr, out, &allow);
  EXPECT_EQ(out, nullptr);
  out = kUntouched;
  row.convert(nullptr, out, nullptr);
  EXPECT_EQ(out, kUntouched);
}

TEST_P(ReferenceConverters, LiveProxyLendsItsOwnObject) {
  const RefRow& row = GetParam();
  LiveProxy live = row.make();
  const corebrix::ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  void* out = kUntouched;
  row.convert(live.proxy, out, &d);
  EXPECT_EQ(out, live.object);
  // Lending twice gives the same object: nothing is copied on the way in.
  void* again = nullptr;
  row.convert(live.proxy, again, nullptr);
  EXPECT_EQ(again, live.object);
  live.release();
}

// Whether a null would be allowed does not matter: the proxy is there, its object is not.
TEST_P(ReferenceConverters, EndedProxyPassesItsAccessorsFailure) {
  const RefRow& row = GetParam();
  LiveProxy live = row.make();
  live.kill();
  for (auto option : {ManagedProxyToNativeOption::NullNotAllowed, ManagedProxyToNativeOption::NullAllowed}) {
    const corebrix::ArgDescriptor d = descriptor(option);
    void* out = kUntouched;
    try {
      row.convert(live.proxy, out, &d);
      ADD_FAILURE() << "an ended proxy lent an object";
    } catch (const Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), live.failure);
    }
    EXPECT_EQ(out, kUntouched);
  }
}

}  // namespace testkit
