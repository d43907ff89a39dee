#pragma once
// A suite's member table against every failure the frame reports: a null receiver, each null
// argument, a native ApplicationException, any other native exception and, for a member that
// reports one, an error code. A unit gives its rows and runs them:
//   using MemberFailureTest = testkit::MemberFailureTest<World>;
//   TEST_P(MemberFailureTest, Fails) {
//     expectFailure();
//   }
//   INSTANTIATE_TEST_SUITE_P(Name, MemberFailureTest, ::testing::ValuesIn(testkit::failureCases(rows())),
//                            testkit::CaseName());
//   TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
//     testkit::expectEachSucceedsUnarmed(rows());
//   }

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <foundation/ExceptionProxy.h>
#include <zarpodb/FaultInjection.h>

#include "runtime/Site.h"
#include "support/MemberCalls.h"
#include "support/TestKit.h"

namespace testkit {

template <class World>
struct MemberRow {
  std::string name;      // test name
  std::string function;  // qualified, as failures name it
  std::string unit;
  std::string shortName;  // empty without a receiver
  std::string native;     // the native member, as it consults the injector
  MemberCalls<World> calls;
  std::string errorMessage = {};  // the message of its error code; empty: it reports none
};

// Makes a row whose call is named once, as memberCalls takes it; the receiver is the first handle
// when the member has a short name. A suite names it once: `constexpr auto row = testkit::memberRow<World>;`.
template <class World>
struct MemberRowMaker {
  template <class F, class A>
  MemberRow<World> operator()(std::string name, std::string function, std::string unit, std::string shortName,
                              std::string native, F member, A arguments,
                              const std::vector<const char*>& names = {},
                              std::string errorMessage = {}) const {
    const bool receiver = !shortName.empty();
    return {std::move(name),        std::move(function),
            std::move(unit),        std::move(shortName),
            std::move(native),      memberCalls<World>(member, arguments, receiver, names),
            std::move(errorMessage)};
  }
};

template <class World>
inline constexpr MemberRowMaker<World> memberRow{};

enum class Failure { NullReceiver, NullArgument, Application, NativeCrash, ErrorCode };

template <class World>
struct FailureCase {
  const MemberRow<World>* member;
  Failure failure;
  std::size_t arg = 0;  // NullArgument: which one
};

template <class World>
std::string caseName(const FailureCase<World>& c) {
  switch (c.failure) {
    case Failure::NullReceiver:
      return c.member->name + "_NullReceiver";
    case Failure::NullArgument:
      return c.member->name + "_Null_" + c.member->calls.nullArguments[c.arg].name;
    case Failure::Application:
      return c.member->name + "_ApplicationException";
    case Failure::NativeCrash:
      return c.member->name + "_NativeCrash";
    case Failure::ErrorCode:
      return c.member->name + "_ErrorCode";
  }
  return "?";
}

// The name generator of the instantiation.
struct CaseName {
  template <class World>
  std::string operator()(const ::testing::TestParamInfo<FailureCase<World>>& info) const {
    return caseName(info.param);
  }
};

template <class World>
void PrintTo(const FailureCase<World>& c, std::ostream* os) {
  *os << caseName(c);
}

// The rows stay where they are: the cases point into them.
template <class World>
std::vector<FailureCase<World>> failureCases(const std::vector<MemberRow<World>>& rows) {
  std::vector<FailureCase<World>> cases;
  for (const MemberRow<World>& m : rows) {
    if (m.calls.onNullReceiver) cases.push_back({&m, Failure::NullReceiver});
    for (std::size_t i = 0; i < m.calls.nullArguments.size(); ++i)
      cases.push_back({&m, Failure::NullArgument, i});
    cases.push_back({&m, Failure::Application});
    cases.push_back({&m, Failure::NativeCrash});
    if (!m.errorMessage.empty()) cases.push_back({&m, Failure::ErrorCode});
  }
  return cases;
}

template <class World>
class MemberFailureTest : public ::testing::TestWithParam<FailureCase<World>> {
 protected:
  // The application exception is armed at `site`, the suite's own test, whose identity it carries.
  void expectFailure(corebrix::Site site = corebrix::Site::current()) {
    using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
    using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
    using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
    using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;
    const FailureCase<World>& c = this->GetParam();
    const MemberRow<World>& m = *c.member;
    switch (c.failure) {
      case Failure::NullReceiver: {
        FaultInjector::CallRecorder recorder;
        auto e = expectThrow<ArgumentNullExceptionProxy>([&] { m.calls.onNullReceiver(m_world); });
        EXPECT_EQ(utf8(e.get_ArgName()), m.shortName);
        expectOwnIdentity(e, m);
        EXPECT_EQ(recorder.total(), 0);
        break;
      }
      case Failure::NullArgument: {
        const NullArgumentCall<World>& arg = m.calls.nullArguments[c.arg];
        FaultInjector::CallRecorder recorder;
        auto e = expectThrow<ArgumentNullExceptionProxy>([&] { arg.call(m_world); });
        EXPECT_EQ(utf8(e.get_ArgName()), arg.name);
        // The descriptor names the member the argument belongs to.
        EXPECT_NE(utf8(e.get_Message()).find(m.function), std::string::npos) << utf8(e.get_Message());
        EXPECT_EQ(recorder.count(m.native), 0);
        break;
      }
      case Failure::Application: {
        FaultInjector::armApplicationException(m.native, L"Refused by the test.", FaultInjector::Repeat::Next,
                                               site.file_name(), site.line());
        auto e = expectThrow<ApplicationExceptionProxy>([&] { m.calls.call(m_world); });
        // The foundation's proxy for a plain native ApplicationException, with its message and
        // the native throw site's identity.
        EXPECT_EQ(typeid(e), typeid(ApplicationExceptionProxy));
        EXPECT_EQ(utf8(e.get_Message()), "Refused by the test.");
        ASSERT_TRUE(e.get_FunctionId());
        EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), site.file_name());
        break;
      }
      case Failure::NativeCrash: {
        FaultInjector::armNativeCrash(m.native, "crashed");
        auto e = expectThrow<InternalExceptionProxy>([&] { m.calls.call(m_world); });
        EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
        expectOwnIdentity(e, m);
        break;
      }
      case Failure::ErrorCode: {
        FaultInjector::armError(m.native, 7);
        auto e = expectThrow<InvalidOperationExceptionProxy>([&] { m.calls.call(m_world); });
        EXPECT_EQ(utf8(e.get_Message()), m.errorMessage);
        expectOwnIdentity(e, m);
        break;
      }
    }
  }

 private:
  static void expectOwnIdentity(const Quandrel::Zarpo::Proxy::ExceptionProxy& e, const MemberRow<World>& m) {
    ASSERT_TRUE(e.get_FunctionId());
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), m.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), m.unit);
    EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  }

  FaultInjector::Guard m_guard;
  World m_world;
};

// Each row also succeeds, and reaches its native member, when nothing is armed, so the table's
// failures are the armed ones.
template <class World>
void expectEachSucceedsUnarmed(const std::vector<MemberRow<World>>& rows) {
  for (const MemberRow<World>& m : rows) {
    World world;
    FaultInjector::CallRecorder recorder;
    EXPECT_NO_THROW(m.calls.call(world)) << m.name;
    EXPECT_GE(recorder.count(m.native), 1) << m.name;
  }
}

}  // namespace testkit
