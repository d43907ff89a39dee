/*
 * Tests the switchboard that makes native members fail on demand. A member calls consult with its
 * name before doing its work; an armed fault then throws or returns an error code, once or until
 * cleared. Two small sample members play the native side, and g_calls counts how often their
 * bodies actually ran. The parameterised tests run each kind of fault in both repeat modes, and
 * the rest cover arming sites, replacement, guards and the call recorder. Fault state is global,
 * so the fixtures hold a Guard that clears it after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>

namespace {

// Two native members as the stand-ins write them: one returning an Err, one a value.
int g_calls = 0;
Err nativeUpdate() {
  // A thrown fault leaves from inside consult, while an error code comes back as a nonzero result.
  // Both skip the increment below.
  if (Err err = FaultInjector::consult("Sample::update")) return err;
  ++g_calls;
  return 0;
}
double nativeValue() {
  // The result is dropped because a member that returns a value has no way to pass on an error
  // code; only thrown faults have an effect here.
  FaultInjector::consult("Sample::value");
  ++g_calls;
  return 2.5;
}

enum class Outcome { Ok, Application, InvalidArgument, Crash, OtherNative, Error };

Outcome callUpdate() {
  try {
    return nativeUpdate() == 0 ? Outcome::Ok : Outcome::Error;
  } catch (const InvalidArgumentException&) {
    return Outcome::InvalidArgument;
  } catch (const ApplicationException&) {
    return Outcome::Application;
  } catch (const NativeCrash&) {
    return Outcome::Crash;
  } catch (const std::exception&) {
    return Outcome::OtherNative;
  }
}

struct FaultCase {
  const char* name;
  // Takes the repeat mode as a parameter so that one row serves both the once and the
  // until-cleared test.
  std::function<void(FaultInjector::Repeat)> arm;
  Outcome outcome;
};

class FaultKindTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { g_calls = 0; }
  FaultInjector::Guard m_guard;
};

// The first call uses the fault up and disarms it, so the second reaches the body and g_calls goes
// from 0 to 1.
TEST_P(FaultKindTest, NextFailsOnceThenCallsGoThrough) {
  GetParam().arm(FaultInjector::Repeat::Next);
  EXPECT_EQ(callUpdate(), GetParam().outcome);
  EXPECT_EQ(g_calls, 0) << "the member body ran despite the fault";
  EXPECT_FALSE(FaultInjector::isArmed("Sample::update"));
  EXPECT_EQ(callUpdate(), Outcome::Ok);
  EXPECT_EQ(g_calls, 1);
}

TEST_P(FaultKindTest, EveryFailsUntilCleared) {
  GetParam().arm(FaultInjector::Repeat::Every);
  // The fault stays armed through three failures. The final count of 1 comes from the call after
  // clear alone.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(callUpdate(), GetParam().outcome);
  FaultInjector::clear("Sample::update");
  EXPECT_EQ(callUpdate(), Outcome::Ok);
  EXPECT_EQ(g_calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultKindTest,
    ::testing::Values(
        FaultCase{"ApplicationException",
                  [](auto r) { FaultInjector::armApplicationException("Sample::update", L"refused", r); },
                  Outcome::Application},
        FaultCase{"Subclass",
                  [](auto r) {
                    // The injected exception must keep its own class: if it were stored as the
                    // base, callUpdate would report Application.
                    FaultInjector::armThrow("Sample::update", InvalidArgumentException(L"elevation", L"bad"),
                                            r);
                  },
                  Outcome::InvalidArgument},
        FaultCase{"NativeCrash", [](auto r) { FaultInjector::armNativeCrash("Sample::update", "boom", r); },
                  Outcome::Crash},
        FaultCase{"StdException",
                  [](auto r) { FaultInjector::armThrow("Sample::update", std::bad_alloc(), r); },
                  Outcome::OtherNative},
        FaultCase{"ErrorCode", [](auto r) { FaultInjector::armError("Sample::update", 7, r); },
                  Outcome::Error}),
    [](const auto& info) { return std::string(info.param.name); });

class FaultInjectorTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = 0; }
  FaultInjector::Guard m_guard;
};

TEST_F(FaultInjectorTest, UnarmedMembersRunNormally) {
  // Faults are looked up by member name, so one armed for another member must not leak into these
  // calls.
  FaultInjector::armError("Other::member", 3, FaultInjector::Repeat::Every);
  EXPECT_EQ(FaultInjector::consult("Sample::update"), 0);
  EXPECT_EQ(nativeValue(), 2.5);
  EXPECT_EQ(nativeUpdate(), 0);
  // The direct consult does not count, since only the sample bodies increment the counter.
  EXPECT_EQ(g_calls, 2);
}

TEST_F(FaultInjectorTest, ThrownExceptionCarriesMessageAndArmingSite) {
  // The arming call must stay on the very next line for this value to hold.
  const int line = __LINE__ + 1;
  FaultInjector::armApplicationException("Sample::value", L"Level is not valid.");
  try {
    nativeValue();
    FAIL() << "nothing was thrown";
  } catch (const ApplicationException& e) {
    EXPECT_EQ(e.getMessage(), L"Level is not valid.");
    // The site is where the fault was armed, not where consult threw it, so a failure leads back
    // to the test that asked for it.
    EXPECT_EQ(e.getLine(), line);
    EXPECT_NE(std::strstr(e.getFile(), "FaultInjectionTest.cpp"), nullptr);
  }
  try {
    FaultInjector::armThrow("Sample::value", InvalidArgumentException(L"elevation", L"out of range"));
    nativeValue();
    FAIL() << "nothing was thrown";
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(e.getArgumentName(), L"elevation");
  }
}

TEST_F(FaultInjectorTest, ErrorCodeIsIgnoredByValueMembersAndZeroIsRefused) {
  FaultInjector::armError("Sample::value", 5);
  EXPECT_EQ(nativeValue(), 2.5);
  // Zero is what consult returns when nothing is armed, so a fault with that code could never be
  // noticed.
  EXPECT_THROW(FaultInjector::armError("Sample::value", 0), std::invalid_argument);
}

TEST_F(FaultInjectorTest, ArmingAgainReplaces) {
  FaultInjector::armError("Sample::update", 1, FaultInjector::Repeat::Every);
  // The default mode is a single failure. It replaces the standing fault completely: the calls
  // give 9 and then 0, where a surviving first fault would give 1.
  FaultInjector::armError("Sample::update", 9);
  EXPECT_EQ(nativeUpdate(), 9);
  EXPECT_EQ(nativeUpdate(), 0);
}

TEST_F(FaultInjectorTest, GuardClearsEverything) {
  {
    // Nested inside the fixture's guard; its end clears faults of different kinds on different
    // members, even those armed to repeat.
    FaultInjector::Guard guard;
    FaultInjector::armError("Sample::update", 1, FaultInjector::Repeat::Every);
    FaultInjector::armNativeCrash("Sample::value", "x", FaultInjector::Repeat::Every);
  }
  EXPECT_FALSE(FaultInjector::isArmed("Sample::update"));
  EXPECT_EQ(nativeUpdate(), 0);
  EXPECT_EQ(nativeValue(), 2.5);
}

TEST_F(FaultInjectorTest, DocumentMembersConsult) {
  ADocument doc;
  // The element is created first, so the armed faults can only hit the calls named below.
  const ElementId id = doc.create<Element>()->getId();
  FaultInjector::armApplicationException("ADocument::getElement", L"no");
  EXPECT_THROW(doc.getElement(id), ApplicationException);
  FaultInjector::armNativeCrash("ADocument::deleteElement", "no");
  // The crash comes before the deletion does any work, so the next lookup still finds the element.
  // That lookup also shows that the earlier getElement fault was used up.
  EXPECT_THROW(doc.deleteElement(id), NativeCrash);
  EXPECT_NE(doc.getElement(id), nullptr);
}

TEST_F(FaultInjectorTest, RecorderCountsCallsPerMemberWhileAlive) {
  // Made before a recorder exists, so it must not appear in the counts.
  nativeUpdate();
  {
    FaultInjector::CallRecorder recorder;
    nativeUpdate();
    nativeUpdate();
    nativeValue();
    FaultInjector::armError("Sample::update", 4);
    nativeUpdate();  // a failing call is a call too
    EXPECT_EQ(recorder.count("Sample::update"), 3);
    EXPECT_EQ(recorder.count("Sample::value"), 1);
    EXPECT_EQ(recorder.count("Level::getRelativeElevation"), 0);
    // Three updates, one of them failing, and one value call make four. A name that was never
    // called counts as zero and adds no entry, so calls() has two.
    EXPECT_EQ(recorder.total(), 4);
    EXPECT_EQ(recorder.calls().size(), 2u);
    // Only one recorder may exist at a time; the refused one must not disturb the one in place.
    EXPECT_THROW(FaultInjector::CallRecorder{}, std::logic_error);
  }
  nativeUpdate();
  // Starts from nothing: neither the earlier recorder's calls nor the one made between the two are
  // carried over.
  FaultInjector::CallRecorder fresh;
  EXPECT_EQ(fresh.total(), 0);
  nativeValue();
  EXPECT_EQ(fresh.count("Sample::value"), 1);
}

}  // namespace
