// Native weak pointers and their managed holder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>

#include "Source/CorebrixDBAPIManagedWeakPointer.h"
#include "runtime/WeakPointer.h"

#include "runtime/lifetime/LifetimeFixture.h"
#include "runtime/lifetime/Natives.h"

namespace {

using namespace lifetime_test;
using Quandrel::Zarpo::CorebrixDBAPIManagedWeakPointer;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;

// Both sides of a comparison go through const void* so that raw addresses are compared. Comparing
// a Watched* with a ReferenceableClass* directly would convert the first to the base type, and the
// two would then be equal whatever the layout.
const void* address(const void* p) {
  return p;
}

TEST(WeakPointer, PtrGivesBackExactlyThePointerItWasMadeFrom) {
  auto watched = std::make_unique<Watched>();
  // The referenceable part does not start the object, so the link holds a moved pointer.
  ASSERT_NE(address(static_cast<ReferenceableClass*>(watched.get())), address(watched.get()));
  WeakPointer<Watched> wp(watched.get());
  // The way back from the link must undo the base-class adjustment exactly; a result that is off
  // by the base's offset fails here.
  EXPECT_EQ(wp.ptr(), watched.get());
  EXPECT_TRUE(wp.isValid());
  EXPECT_TRUE(static_cast<bool>(wp));

  // The opposite layout: the referenceable part is at the start of the object, so the adjustment
  // is zero and must leave the pointer as it is.
  auto leader = std::make_unique<WatchedLeader>();
  ASSERT_EQ(address(static_cast<ReferenceableClass*>(leader.get())), address(leader.get()));
  WeakPointer<WatchedLeader> lp(leader.get());
  EXPECT_EQ(lp.ptr(), leader.get());
}

// The offset may only be undone on a non-null link. If it were subtracted from null, with an
// offset of 8 say, ptr() would give a non-null address and isValid() could report an object that
// never was.
TEST(WeakPointer, NullStaysNullWithoutAdjustment) {
  WeakPointer<Watched> wp(nullptr);
  EXPECT_EQ(wp.ptr(), nullptr);
  EXPECT_FALSE(wp.isValid());
  EXPECT_FALSE(static_cast<bool>(wp));
  WeakPointer<Watched> copy(wp);
  EXPECT_EQ(copy.ptr(), nullptr);
}

TEST(WeakPointer, TheObjectsDeathIsSeenWithoutAnyCallToThePointer) {
  auto* watched = new Watched;
  WeakPointer<Watched> wp(watched);
  // Two links on one object, since its destructor has to reach each of them and not just the
  // latest.
  WeakPointer<Watched> second(watched);
  delete watched;
  EXPECT_EQ(wp.ptr(), nullptr);
  EXPECT_FALSE(wp.isValid());
  EXPECT_FALSE(second.isValid());
}

TEST(WeakPointer, ACopyIsALinkOfItsOwn) {
  auto* watched = new Watched;
  auto source = std::make_unique<WeakPointer<Watched>>(watched);
  WeakPointer<Watched> copy(*source);
  // The source goes first, while the object lives. A copy that leaned on the source's link would
  // be left hanging here.
  source.reset();
  EXPECT_EQ(copy.ptr(), watched);
  delete watched;
  EXPECT_EQ(copy.ptr(), nullptr);
}

TEST(WeakPointer, ACopyOfADeadLinkIsNullAndStaysNull) {
  auto* watched = new Watched;
  WeakPointer<Watched> source(watched);
  delete watched;
  WeakPointer<Watched> copy(source);
  EXPECT_EQ(copy.ptr(), nullptr);
  // A new object, perhaps at the same address, is not the one the copy was made for.
  auto again = std::make_unique<Watched>();
  // Linking to the new object must not revive older pointers, even when the allocator hands out
  // the freed address again.
  WeakPointer<Watched> watcher(again.get());
  EXPECT_EQ(copy.ptr(), nullptr);
  EXPECT_EQ(source.ptr(), nullptr);
}

TEST(WeakPointerWrapper, CopyAndMoveBothMakeANewLink) {
  auto* watched = new Watched;
  WeakPointerWrapper<Watched> first(watched);
  WeakPointerWrapper<Watched> copied(first);
  WeakPointerWrapper<Watched> moved(std::move(first));
  // Reading first after std::move is deliberate: the wrapper's move behaves as a copy, so three
  // separate links watch the object and its death must clear all three.
  EXPECT_EQ(first.ptr(), watched) << "a move leaves the source's link in place";
  EXPECT_EQ(copied.ptr(), watched);
  EXPECT_EQ(moved.ptr(), watched);
  delete watched;
  EXPECT_FALSE(first.isValid());
  EXPECT_FALSE(copied.isValid());
  EXPECT_FALSE(moved.isValid());
}

// The managed weak pointer's three states, reached every way.
using ManagedWeakPointer = CorebrixDBAPIManagedWeakPointer<Watched>;
// ManagedFailure is expected when the holder has no native link, by default or after Dispose.
// NativeFailure is expected when it has a link but the link leads to no object, because it was
// made over null or the object has died.
enum class Expect { Object, ManagedFailure, NativeFailure };

struct WeakState {
  const char* name;
  // Makes the weak pointer; may create or delete the two objects the case owns.
  std::function<clr::Ref<ManagedWeakPointer>(std::unique_ptr<Watched>& a, std::unique_ptr<Watched>& b)> make;
  Expect expect;
  // Read only for Expect::Object, to choose which of the two objects getValidPtr must return.
  bool watchesB = false;
};
// GoogleTest finds this by argument-dependent lookup and prints the state's name in failure
// messages in place of the raw bytes.
void PrintTo(const WeakState& s, std::ostream* os) {
  *os << s.name;
}

class ManagedWeakPointerStates : public ::testing::TestWithParam<WeakState> {};

TEST_P(ManagedWeakPointerStates, ValidityAndAccessFollowTheState) {
  auto a = std::make_unique<Watched>(1);
  auto b = std::make_unique<Watched>(2);
  // The case receives the owning pointers by reference, so a or b may already be empty when this
  // returns; the expected address is therefore read afterwards.
  clr::Ref<ManagedWeakPointer> wp = GetParam().make(a, b);
  switch (GetParam().expect) {
    case Expect::Object: {
      Watched* expected = GetParam().watchesB ? b.get() : a.get();
      EXPECT_TRUE(wp->isValid());
      EXPECT_EQ(wp->getValidPtr(), expected);
      break;
    }
    case Expect::ManagedFailure:
    case Expect::NativeFailure: {
      const bool managed = GetParam().expect == Expect::ManagedFailure;
      EXPECT_FALSE(wp->isValid());
      // A plain try is used because the exception's contents are checked too: the message and the
      // function name tell which of the two validations refused.
      try {
        wp->getValidPtr();
        ADD_FAILURE() << "no object should be reachable";
      } catch (const InvalidObjectExceptionProxy& e) {
        EXPECT_EQ(utf8(e.get_Message()), managed ? kManagedObjectFailure : kNativeObjectFailure);
        ASSERT_TRUE(e.get_FunctionId());
        EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), kWeakPointerUnit);
        // Only a positive line is asked for, so edits to the header don't break the test.
        EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
        EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()),
                  managed ? "validateManagedInstance" : "validateNativeInstance");
      }
      break;
    }
  }
  // For the disposed states this is a second Dispose, which must do no harm.
  wp->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    States, ManagedWeakPointerStates,
    ::testing::Values(
        WeakState{"unlinked_by_default", [](auto&, auto&) { return clr::gcnew<ManagedWeakPointer>(); },
                  Expect::ManagedFailure},
        WeakState{"watching", [](auto& a, auto&) { return clr::gcnew<ManagedWeakPointer>(a.get()); },
                  Expect::Object},
        WeakState{"orphaned_made_over_null",
                  [](auto&, auto&) { return clr::gcnew<ManagedWeakPointer>(static_cast<Watched*>(nullptr)); },
                  Expect::NativeFailure},
        WeakState{"orphaned_by_the_objects_death",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    a.reset();
                    return wp;
                  },
                  Expect::NativeFailure},
        WeakState{"assigned_null_after_default",
                  [](auto&, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>();
                    wp->assign(nullptr);
                    return wp;
                  },
                  Expect::NativeFailure},
        WeakState{"assigned_an_object_after_default",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>();
                    wp->assign(a.get());
                    return wp;
                  },
                  Expect::Object},
        WeakState{"reassigned_from_a_dead_object",
                  [](auto& a, auto& b) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    a.reset();
                    wp->assign(b.get());
                    return wp;
                  },
                  Expect::Object, true},
        WeakState{"disposed_while_watching",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    wp->Dispose();
                    return wp;
                  },
                  Expect::ManagedFailure},
        WeakState{"reassigned_while_watching",
                  [](auto& a, auto& b) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    wp->assign(b.get());
                    return wp;
                  },
                  Expect::Object, true},
        WeakState{"reassigned_null_while_watching",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    wp->assign(nullptr);
                    return wp;
                  },
                  Expect::NativeFailure},
        WeakState{"assigned_after_disposal",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    wp->Dispose();
                    wp->assign(a.get());
                    return wp;
                  },
                  Expect::Object},
        WeakState{"disposed_after_assign",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>();
                    wp->assign(a.get());
                    wp->Dispose();
                    return wp;
                  },
                  Expect::ManagedFailure},
        WeakState{"disposed_then_watched_object_dies",
                  [](auto& a, auto&) {
                    auto wp = clr::gcnew<ManagedWeakPointer>(a.get());
                    wp->Dispose();
                    a.reset();
                    return wp;
                  },
                  Expect::ManagedFailure}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManagedWeakPointer, DisposeTwiceThenNoFinalization) {
  auto watched = std::make_unique<Watched>();
  // The count is global to the process, so the test compares with a starting value and not with
  // zero.
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  {
    auto wp = clr::gcnew<ManagedWeakPointer>(watched.get());
    wp->Dispose();
    wp->Dispose();
    EXPECT_FALSE(wp->isValid());
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore);
  watched.reset();
}

// Only a link to an object needs the finalizer; one made over null, or none at all, is freed at
// once (the leak checkers see it go).
TEST(ManagedWeakPointer, AnUndisposedOneReleasesItsLinkOnTheFinalizerThread) {
  // The tally is static and shared between tests, so it is cleared before the destroyed count is
  // relied on.
  Watched::tally.reset();
  auto watched = std::make_unique<Watched>();
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  clr::gcnew<ManagedWeakPointer>(static_cast<Watched*>(nullptr));
  clr::gcnew<ManagedWeakPointer>();
  {
    auto assigned = clr::gcnew<ManagedWeakPointer>();
    assigned->assign(watched.get());  // now it holds a link, and is finalized for it
  }
  clr::gcnew<ManagedWeakPointer>(watched.get());
  clr::GC::WaitForPendingFinalizers();
  // Four holders were dropped undisposed, but only two count: the one assigned the object and the
  // one made over it. The null one and the default one add nothing.
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore + 2);
  // The link is gone; the object still lives and dies normally.
  EXPECT_EQ(Watched::tally.destroyed, 0);
  watched.reset();
}

}  // namespace
