/*
 * Checks how a managed add-in object is wrapped in a native bridge and handed over through an
 * OwnerInterfaceBase. A creator registered for the managed type ITestServiceBase is found by that
 * type, tests the object with as<>, and resets the owner to a new TestServiceBridge or to null.
 * Live-object counters and managed reference counts show when bridges and their handles come and
 * go. Tests that rely on the registration call registerTestCreator first, because the registry is
 * shared by the whole process.
 */
#include <foundation/InterfaceBridge.h>
#include <foundation/MapOfBridgeCreators.h>

#include <clr/Exception.h>
#include <clr/Type.h>

#include <gtest/gtest.h>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using clr::Ref;

// A native add-in interface, its managed counterpart and the bridge between them, shaped like
// the application's add-in services.
class ITestService : public virtual InterfaceBase {
 public:
  virtual int compute(int x) = 0;
};

class ITestServiceBase : public virtual clr::Object {
 public:
  virtual int Compute(int x) = 0;
};

class AddIn : public ITestServiceBase {
 public:
  int Compute(int x) override { return x * 2; }
};

class NotAnAddIn : public clr::Object {};

// Changed only by TestServiceBridge's constructor and destructor. The tests compare it with
// absolute values, so each must end with no bridge alive.
int g_liveBridges = 0;

class TestServiceBridge : public ITestService, public InterfaceBridge {
 public:
  explicit TestServiceBridge(Ref<clr::Object> obj) : InterfaceBridge(std::move(obj)) { ++g_liveBridges; }
  ~TestServiceBridge() override { --g_liveBridges; }
  // Requires a held object that implements ITestServiceBase, because the result of as<> is used
  // directly; isInterfaceValid answers that beforehand.
  int compute(int x) override { return getManagedInterface().as<ITestServiceBase>()->Compute(x); }
  // Asks whether the held object implements the interface, not merely whether one is held. A
  // bridge around a NotAnAddIn is therefore invalid here, although the InterfaceBridge version of
  // the check accepts it.
  bool isInterfaceValid() const override { return getManagedInterface().as<ITestServiceBase>() != nullptr; }
};

class TestServiceBridgeCreator : public IBridgeCreator {
 public:
  void createBridge(OwnerInterfaceBase& result, const Ref<clr::Object>& obj) override {
    // as<> gives null for an object of another type, so the owner ends up empty instead of holding
    // a bridge that cannot forward calls.
    if (obj.as<ITestServiceBase>())
      result.reset(new TestServiceBridge(obj));
    else
      result.reset(nullptr);
  }
};

// The registry is process-wide and keeps what it is given: register once per process.
void registerTestCreator() {
  // A function-local static runs its initialiser on the first call only, so any test may call this
  // in any order; a second add for the same type would throw.
  static const bool done = [] {
    MapOfBridgeCreators::add(clr::typeOf<ITestServiceBase>(), clr::gcnew<TestServiceBridgeCreator>());
    return true;
  }();
  (void)done;
}

class NativeService : public ITestService {
 public:
  int compute(int x) override { return x + 1; }
};

// The tests expect absolute counts here too, so every Counted must be gone when a test ends.
int g_liveCounted = 0;
class Counted : public InterfaceBase {
 public:
  Counted() { ++g_liveCounted; }
  ~Counted() override { --g_liveCounted; }
};

TEST(MapOfBridgeCreators, RegisteredCreatorFillsTheOwnerWithABridgeHoldingTheObject) {
  registerTestCreator();
  auto addIn = clr::gcnew<AddIn>();
  // Read while addIn holds its own handle, so the later comparisons show just what the bridge adds
  // and releases.
  const uint32_t refsBefore = addIn->refCountForTests();
  {
    OwnerInterfaceBase owner;
    MapOfBridgeCreators::createBridge(owner, addIn, clr::typeOf<ITestServiceBase>());
    ASSERT_TRUE(owner);
    EXPECT_EQ(g_liveBridges, 1);
    // The bridge's handle is strong.
    EXPECT_EQ(addIn->refCountForTests(), refsBefore + 1);

    // InterfaceBase is a virtual base of ITestService, and a static_cast cannot go down from a
    // virtual base.
    auto* service = dynamic_cast<ITestService*>(owner.get());
    ASSERT_NE(service, nullptr);
    // The call runs through the bridge to AddIn::Compute, which doubles 21 to 42.
    EXPECT_EQ(service->compute(21), 42);
    EXPECT_TRUE(service->isInterfaceValid());
    auto* bridge = dynamic_cast<InterfaceBridge*>(service);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->getManagedInterface(), addIn);
  }
  // Leaving the block destroyed the owner, which deleted the bridge, and the bridge in turn gave
  // up its handle.
  EXPECT_EQ(g_liveBridges, 0);
  EXPECT_EQ(addIn->refCountForTests(), refsBefore);
}

TEST(MapOfBridgeCreators, ObjectNotImplementingTheInterfaceGivesNull) {
  registerTestCreator();
  OwnerInterfaceBase owner;
  MapOfBridgeCreators::createBridge(owner, clr::gcnew<NotAnAddIn>(), clr::typeOf<ITestServiceBase>());
  EXPECT_FALSE(owner);
  EXPECT_EQ(g_liveBridges, 0);
}

TEST(MapOfBridgeCreators, TypeWithoutCreatorLeavesTheOwnerAlone) {
  registerTestCreator();
  OwnerInterfaceBase empty;
  // The object itself would suit the registered creator, but the lookup goes by the type passed
  // in, and none is registered for AddIn; its base ITestServiceBase is not tried instead.
  MapOfBridgeCreators::createBridge(empty, clr::gcnew<AddIn>(), clr::typeOf<AddIn>());
  EXPECT_FALSE(empty);
  MapOfBridgeCreators::createBridge(empty, clr::gcnew<AddIn>(), nullptr);
  EXPECT_FALSE(empty);

  auto* held = new Counted();
  // A filled owner shows the difference between the two failures: with no creator the contents
  // stay, whereas a creator that rejects the object resets the owner to null.
  OwnerInterfaceBase filled(held);
  MapOfBridgeCreators::createBridge(filled, clr::gcnew<AddIn>(), clr::typeOf<NotAnAddIn>());
  EXPECT_EQ(filled.get(), held);
  EXPECT_EQ(g_liveCounted, 1);
}

TEST(MapOfBridgeCreators, AddRefusesNullsAndASecondCreatorForAType) {
  registerTestCreator();
  EXPECT_THROW(
      MapOfBridgeCreators::add(clr::typeOf<ITestServiceBase>(), clr::gcnew<TestServiceBridgeCreator>()),
      clr::ArgumentException);
  EXPECT_THROW(MapOfBridgeCreators::add(nullptr, clr::gcnew<TestServiceBridgeCreator>()),
               clr::ArgumentNullException);
  EXPECT_THROW(MapOfBridgeCreators::add(clr::typeOf<NotAnAddIn>(), nullptr), clr::ArgumentNullException);
  // The refused registration changed nothing.
  OwnerInterfaceBase owner;
  MapOfBridgeCreators::createBridge(owner, clr::gcnew<AddIn>(), clr::typeOf<NotAnAddIn>());
  EXPECT_FALSE(owner);
}

TEST(InterfaceBridge, ABridgeIsWhatTheRunTimeCastSaysAndIsValidWhileItHoldsAnObject) {
  NativeService native;
  ITestService* asInterface = &native;
  EXPECT_EQ(dynamic_cast<InterfaceBridge*>(asInterface), nullptr);
  EXPECT_TRUE(asInterface->isInterfaceValid());

  TestServiceBridge holdsNothing(nullptr);
  ITestService* bridged = &holdsNothing;
  ASSERT_NE(dynamic_cast<InterfaceBridge*>(bridged), nullptr);
  EXPECT_FALSE(bridged->isInterfaceValid());
  // The qualified name bypasses virtual dispatch and runs the base check, which also fails here
  // because nothing is held.
  EXPECT_FALSE(static_cast<InterfaceBridge&>(holdsNothing).InterfaceBridge::isInterfaceValid());
  EXPECT_EQ(holdsNothing.getManagedInterface(), nullptr);

  TestServiceBridge holdsOther(clr::gcnew<NotAnAddIn>());
  EXPECT_FALSE(static_cast<ITestService&>(holdsOther).isInterfaceValid());
  // The two checks part here: an object is held, so the base check passes, but it is no
  // ITestServiceBase, so the override above fails.
  EXPECT_TRUE(static_cast<InterfaceBridge&>(holdsOther).InterfaceBridge::isInterfaceValid());
}

TEST(OwnerInterfaceBase, DeletesExactlyWhatItStillOwns) {
  {
    OwnerInterfaceBase owner(new Counted());
    EXPECT_EQ(g_liveCounted, 1);
    auto* second = new Counted();
    owner.reset(second);  // the first goes
    EXPECT_EQ(g_liveCounted, 1);
    // Deleting the current object before comparing pointers would leave the owner with a dangling
    // one.
    owner.reset(second);  // the same object again stays
    EXPECT_EQ(owner.get(), second);
    EXPECT_EQ(g_liveCounted, 1);

    // relinquish passes ownership to the caller, so the count stays at 1 until the explicit delete
    // below.
    InterfaceBase* taken = owner.relinquish();
    EXPECT_EQ(taken, second);
    EXPECT_FALSE(owner);
    EXPECT_EQ(g_liveCounted, 1);
    delete taken;
    EXPECT_EQ(g_liveCounted, 0);

    owner.reset(new Counted());
  }
  EXPECT_EQ(g_liveCounted, 0);
  OwnerInterfaceBase owner(new Counted());
  owner.reset();
  EXPECT_EQ(g_liveCounted, 0);
}

}  // namespace
