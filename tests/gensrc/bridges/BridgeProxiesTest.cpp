// The add-in service bridges: the four creators registered with the bridge registry, the native
// bridges they make, and the managed wrappers of native implementations.

#include <clr/GC.h>
#include <clr/Type.h>
#include <corebrixdb/Bridges.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/InterfaceBridge.h>
#include <foundation/MapOfBridgeCreators.h>
#include <foundationnative/InterfaceBase.h>

#include <gtest/gtest.h>

#include <atomic>
#include <concepts>
#include <string>

#include "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.h"
#include "gensrc/bridges/APIICustomFieldPropertiesProxy.h"
#include "gensrc/bridges/APIICustomFieldServerProxy.h"
#include "gensrc/bridges/APIIExternalDataManagerServerProxy.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBase;
using Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBridgeCreator;
using Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackNativeWrapper;
using Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerBase;
using Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerBridgeCreator;
using Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerNativeWrapper;

using testkit::utf8;

// An add-in object implementing the interface, counting its live instances.
template <class Interface>
class AddIn : public Interface {
 public:
  // Each instantiation of the template has its own counter, so the add-ins of one service do not
  // disturb the counts of another.
  static inline std::atomic<int> s_live{0};
  AddIn() { ++s_live; }
  ~AddIn() override { --s_live; }
};

// Bundles the types of one service so that the typed tests can run over the list below. Each
// bridge names its typed getter differently, so the getter is passed as a member-function pointer
// and managedOf gives the tests one name for it.
template <class Managed, class Native, class Bridge, class Creator, auto GetManaged>
struct Service {
  using ManagedInterface = Managed;
  using NativeInterface = Native;
  using BridgeType = Bridge;
  using CreatorType = Creator;
  static clr::Ref<Managed> managedOf(const Bridge& b) { return (b.*GetManaged)(); }
};

using Services = ::testing::Types<
    Service<ICustomFieldPropertiesBase, ICustomFieldProperties, ICustomFieldPropertiesBridge,
            ICustomFieldPropertiesBridgeCreator,
            &ICustomFieldPropertiesBridge::getManagedICustomFieldProperties>,
    Service<IAnalyticalAutomationCallbackBase, IAnalyticalAutomationCallback,
            IAnalyticalAutomationCallbackBridge, IAnalyticalAutomationCallbackBridgeCreator,
            &IAnalyticalAutomationCallbackBridge::getManagedIAnalyticalAutomationCallback>,
    Service<ICustomFieldServerBase, ICustomFieldServer, ICustomFieldServerBridge,
            ICustomFieldServerBridgeCreator, &ICustomFieldServerBridge::getManagedICustomFieldServer>,
    Service<IExternalDataManagerServerBase, IExternalDataManagerServer, IExternalDataManagerServerBridge,
            IExternalDataManagerServerBridgeCreator,
            &IExternalDataManagerServerBridge::getManagedIExternalDataManagerServer>>;

// M, N and B are the managed interface, the native interface and the bridge class of the service.
// The fixture is a dependent base inside a TYPED_TEST, so the tests have to repeat these aliases
// through TestFixture and call bridge through this.
template <class S>
class Bridges : public ::testing::Test {
 protected:
  using M = typename S::ManagedInterface;
  using N = typename S::NativeInterface;
  using B = typename S::BridgeType;

  // The requested type is fixed to M; what a test varies is the object. The result comes back
  // through owner, which may already hold something.
  static void bridge(OwnerInterfaceBase& owner, const clr::Ref<clr::Object>& obj) {
    MapOfBridgeCreators::createBridge(owner, obj, clr::typeOf<M>());
  }
};
TYPED_TEST_SUITE(Bridges, Services);

// The library registers the four creators while it loads, before any test runs.
TYPED_TEST(Bridges, LoadingKeepsTheRegisteredCreator) {
  EXPECT_TRUE(TypeParam::CreatorType::s_bridgeCreator);
}

TYPED_TEST(Bridges, AnAddInObjectIsHeldByANewBridgeUntilTheBridgeGoes) {
  using M = typename TestFixture::M;
  using N = typename TestFixture::N;
  using B = typename TestFixture::B;
  // Later counts are compared with this value and not with zero, so an add-in still alive from
  // elsewhere does not upset the test.
  const int before = AddIn<M>::s_live;
  OwnerInterfaceBase owner;
  {
    // The handle is confined to this block, so that after its end nothing but a bridge can keep
    // the add-in alive.
    auto addIn = clr::gcnew<AddIn<M>>();
    this->bridge(owner, addIn);
    ASSERT_TRUE(owner);
    // One native object has to answer three casts: InterfaceBridge gives the untyped managed
    // object, N is the native service interface, and B has the typed getter.
    auto* asBridge = dynamic_cast<InterfaceBridge*>(owner.get());
    ASSERT_NE(asBridge, nullptr);
    // Both sides are brought to clr::Object* first. An object with several bases can have a
    // different address for each of them, so pointers of unlike types would not be a fair test of
    // identity.
    EXPECT_EQ(asBridge->getManagedInterface().get(), static_cast<clr::Object*>(addIn.get()));
    ASSERT_NE(dynamic_cast<N*>(owner.get()), nullptr);
    auto* typed = dynamic_cast<B*>(owner.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(TypeParam::managedOf(*typed).get(), static_cast<M*>(addIn.get()));
    EXPECT_TRUE(owner.get()->isInterfaceValid());

    // Every conversion makes a new bridge, also for the same object.
    OwnerInterfaceBase again;
    // The second owner dies with the block. Both bridges hold the same add-in, which is why the
    // count after the block is before + 1 and not before + 2.
    this->bridge(again, addIn);
    EXPECT_NE(again.get(), owner.get());
  }
  EXPECT_EQ(AddIn<M>::s_live, before + 1);  // the bridge's strong handle keeps it
  // Destroying the bridge gives up the last handle, and the count has to fall at once, without
  // waiting for finalizers.
  owner.reset();
  EXPECT_EQ(AddIn<M>::s_live, before);
}

TYPED_TEST(Bridges, AnObjectOfAnotherKindFillsTheOwnerWithNull) {
  using M = typename TestFixture::M;
  using B = typename TestFixture::B;
  OwnerInterfaceBase owner;
  // The owner is filled first, because an owner that started empty could not show whether a failed
  // conversion clears it or leaves it as it was.
  this->bridge(owner, clr::gcnew<AddIn<M>>());
  ASSERT_TRUE(owner);
  this->bridge(owner, clr::gcnew<clr::Object>());
  EXPECT_FALSE(owner);
  // A null handle is treated like an object of the wrong kind: the owner ends up empty and nothing
  // is thrown.
  this->bridge(owner, clr::Ref<clr::Object>());
  EXPECT_FALSE(owner);

  // A bridge is valid only while its object is one of the interface.
  B overOther(clr::gcnew<clr::Object>());
  // The constructor accepts an object that does not implement the interface; the mismatch is
  // reported by isInterfaceValid and not by an exception.
  EXPECT_FALSE(overOther.isInterfaceValid());
  // The braces matter: with parentheses this line would declare a function that returns B, and no
  // bridge would be made.
  B overNothing{clr::Ref<clr::Object>()};
  EXPECT_FALSE(overNothing.isInterfaceValid());
}

TYPED_TEST(Bridges, ANativeImplementationIsNoBridge) {
  using N = typename TestFixture::N;
  // An empty body is enough because N leaves no pure virtual function to be implemented.
  struct NativeImplementation : N {};
  NativeImplementation native;
  N* asInterface = &native;
  // A null result from this cast is how code that holds just an interface pointer can tell a
  // native implementation from a bridge with a managed object behind it.
  EXPECT_EQ(dynamic_cast<InterfaceBridge*>(asInterface), nullptr);
  // The question is put again from the common base, since a pointer of that type must give the
  // same answer as one of type N.
  InterfaceBase* asBase = asInterface;
  EXPECT_EQ(dynamic_cast<InterfaceBridge*>(asBase), nullptr);
  EXPECT_TRUE(asBase->isInterfaceValid());
}

// ---------------------------------------------------------------------------------------------
// Native wrappers.

template <class T>
concept ReportsValidity = requires(const clr::Ref<T>& p) {
  // If T has no such member, the requires-expression is false instead of a compile error, which
  // lets the assertions below check for an absence.
  T::get_IsValidObject(p);
};
// These fail the build as soon as one of the two wrappers gains a get_IsValidObject that can be
// called with its handle.
static_assert(!ReportsValidity<ICustomFieldPropertiesNativeWrapper>);
static_assert(!ReportsValidity<IAnalyticalAutomationCallbackNativeWrapper>);

// Follows a wrapper from construction over a native implementer, through bridging and Dispose, to
// the failure of a null argument. The parameter qualified is the function name expected in that
// exception, unit the source path, and base the direct managed base expected of the wrapper class.
template <class Wrapper, class Managed, class Native>
void checkWeakWrapper(const std::string& qualified, const std::string& unit,
                      const clr::Ref<clr::Type>& base) {
  struct NativeImplementation : Native {};
  const int32_t before = Native::liveCount();
  {
    NativeImplementation native;
    auto wrapper = clr::gcnew<Wrapper>(&native);
    // Held as a plain Object, so that the check for Managed below is answered from the run-time
    // type.
    clr::Ref<clr::Object> object = wrapper;
    EXPECT_TRUE(object.is<Managed>());
    EXPECT_EQ(clr::typeOf<Wrapper>()->get_BaseType(), base);

    // A wrapper is bridged like any add-in object; the bridge holds the wrapper.
    OwnerInterfaceBase owner;
    MapOfBridgeCreators::createBridge(owner, object, clr::typeOf<Managed>());
    auto* bridge = dynamic_cast<InterfaceBridge*>(owner.get());
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->getManagedInterface().get(), object.get());
    // The bridge is a further implementation of Native standing in front of the wrapper; the
    // wrapped object itself is not handed back.
    EXPECT_NE(dynamic_cast<Native*>(owner.get()), static_cast<Native*>(&native));

    owner.reset();       // the bridge is itself a native implementation of the interface
    wrapper->Dispose();  // only watches: the implementer keeps its object
    // The one left is the local native. The bridge counted as well until the owner was reset; with
    // it still alive the count would be before + 2.
    EXPECT_EQ(Native::liveCount(), before + 1);
  }
  EXPECT_EQ(Native::liveCount(), before);
  try {
    // Null has to be refused by the constructor itself, and the exception must name the parameter,
    // the function and the source file.
    clr::gcnew<Wrapper>(nullptr);
    ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "object");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), qualified);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), unit);
  }
}

// Both wrappers derive directly from clr::Object, unlike the data manager server's wrapper in the
// next test.
TEST(NativeWrappers, WatchTheNativeInterfaceAndAreBridgedAgain) {
  checkWeakWrapper<ICustomFieldPropertiesNativeWrapper, ICustomFieldPropertiesBase, ICustomFieldProperties>(
      "Quandrel::Zarpo::Proxy::DB::ICustomFieldPropertiesNativeWrapper::ICustomFieldPropertiesNativeWrapper",
      "gensrc/bridges/APIICustomFieldPropertiesProxy.cpp", clr::typeOf<clr::Object>());
  checkWeakWrapper<IAnalyticalAutomationCallbackNativeWrapper, IAnalyticalAutomationCallbackBase,
                   IAnalyticalAutomationCallback>(
      "Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackNativeWrapper::"
      "IAnalyticalAutomationCallbackNativeWrapper",
      "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.cpp", clr::typeOf<clr::Object>());
}

// This wrapper's managed base is itself a wrapper, so one object must answer to both server
// interfaces and to the base wrapper class.
TEST(NativeWrappers, TheDataManagerServerWrapperIsAnExternalServerWrapper) {
  struct Server : IExternalDataManagerServer {};
  Server server;
  auto wrapper = clr::gcnew<IExternalDataManagerServerNativeWrapper>(&server);
  clr::Ref<clr::Object> object = wrapper;
  EXPECT_TRUE(object.is<IExternalDataManagerServerBase>());
  EXPECT_TRUE(object.is<IExternalServerBase>());
  EXPECT_TRUE(object.is<IExternalServerNativeWrapper>());
  EXPECT_EQ(clr::typeOf<IExternalDataManagerServerNativeWrapper>()->get_BaseType(),
            clr::typeOf<IExternalServerNativeWrapper>());

  OwnerInterfaceBase owner;
  // The type argument says as what the object is to be bridged. The wrapper implements two managed
  // server interfaces, so the cast below checks that the bridge made is the one for the derived
  // interface.
  MapOfBridgeCreators::createBridge(owner, object, clr::typeOf<IExternalDataManagerServerBase>());
  auto* bridge = dynamic_cast<IExternalDataManagerServerBridge*>(owner.get());
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->getManagedIExternalDataManagerServer().get(),
            static_cast<IExternalDataManagerServerBase*>(wrapper.get()));
  // The native server interface is an external server.
  IExternalServer* asServer = bridge;
  // That a bridge converts to IExternalServer is settled when the line above compiles; this call
  // adds that the bridge also reports itself valid when reached through that base.
  EXPECT_TRUE(asServer->isInterfaceValid());

  try {
    clr::gcnew<IExternalDataManagerServerNativeWrapper>(nullptr);
    ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "object");
  }
}

}  // namespace
