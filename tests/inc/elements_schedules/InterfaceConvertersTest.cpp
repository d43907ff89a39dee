// The interface converters: add-in objects go to native code in new bridges and come back as
// themselves; native implementations come back wrapped; invalid interfaces come back null; and
// the owner of an add-in interface takes a bridge under the owner's rules.

#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

#include <basekit/Ownership.h>
#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/InterfaceBridge.h>

#include "inc/elements_schedules/ConverterTestSupport.h"
#include "inc/APIIAnalyticalAutomationCallbackProxyTypeConverter.h"
#include "inc/APIICustomFieldPropertiesProxyTypeConverter.h"
#include "inc/APIIExternalDataManagerServerProxyTypeConverter.h"

namespace {

using namespace converters_es;
using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace St = Quandrel::Zarpo::Proxy::DB::Structure;
namespace UI = Quandrel::Zarpo::Proxy::UI;

// An add-in object implementing the interface, counting its live instances.
template <class Interface>
class AddIn : public Interface {
 public:
  // Being an inline static of a class template, the counter is separate for AddIn<M> of each
  // interface, so a test on one interface doesn't see another's objects. It is atomic so that the
  // count stays right if an instance is destroyed on another thread.
  static inline std::atomic<int> s_live{0};
  AddIn() { ++s_live; }
  ~AddIn() override { --s_live; }
};

// A native implementation; `valid` is what it answers to isInterfaceValid().
template <class N>
class NativeImplementation : public N {
 public:
  // The default makes an implementation that converters accept as live. Passing false keeps the
  // object intact but has it report itself invalid, so that case needs no destroyed object.
  explicit NativeImplementation(bool valid = true) : m_valid(valid) {}
  bool isInterfaceValid() const override { return m_valid; }

 private:
  bool m_valid;
};

// Typed tests take a single type parameter, so the converter, the managed base, the native
// interface and the expected wrapper travel together as nested aliases.
template <class Conv, class M, class N, class Wrapper>
struct Service {
  using Converter = Conv;
  using Managed = M;
  using Native = N;
  using NativeWrapper = Wrapper;
};

// The two that cross both ways.
using TwoWay = ::testing::Types<
    Service<APIICustomFieldPropertiesProxyTypeConverter, DB::ICustomFieldPropertiesBase,
            ICustomFieldProperties, DB::ICustomFieldPropertiesNativeWrapper>,
    Service<APIIAnalyticalAutomationCallbackProxyTypeConverter, St::IAnalyticalAutomationCallbackBase,
            IAnalyticalAutomationCallback, St::IAnalyticalAutomationCallbackNativeWrapper>>;
// All three cross from native to managed.
using ToManaged = ::testing::Types<
    Service<APIICustomFieldPropertiesProxyTypeConverter, DB::ICustomFieldPropertiesBase,
            ICustomFieldProperties, DB::ICustomFieldPropertiesNativeWrapper>,
    Service<APIIAnalyticalAutomationCallbackProxyTypeConverter, St::IAnalyticalAutomationCallbackBase,
            IAnalyticalAutomationCallback, St::IAnalyticalAutomationCallbackNativeWrapper>,
    Service<APIIExternalDataManagerServerProxyTypeConverter, UI::IExternalDataManagerServerBase,
            IExternalDataManagerServer, UI::IExternalDataManagerServerNativeWrapper>>;

// The server interface goes only one way.
template <class C>
concept HasManagedToNative = requires {
  &C::ManagedToNative;
};
// Fails the build if the server converter gains a plain ManagedToNative, which is the signal to
// move its Service into TwoWay as well.
static_assert(!HasManagedToNative<APIIExternalDataManagerServerProxyTypeConverter>);

template <class S>
class InterfaceBothWays : public WithApplication {
 protected:
  using Conv = typename S::Converter;
  using M = typename S::Managed;
  using N = typename S::Native;

  // The tests call the general InternalAPITypeConverter, which picks a converter from the native
  // type. These checks pin that choice to Conv at compile time. Without them a changed type map
  // could send the calls through another converter while the tests still named this one.
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  static_assert(corebrix::LeafConverter<N>::isInterface);
  static_assert(std::is_same_v<corebrix::conversion_tag_t<M, N*>, _api_proxytype_tag_interface>);

  // The pointer starts as `initial`, so the result tells apart a converter that wrote null from
  // one that wrote nothing. The bridge returned belongs to the caller, which has to delete it.
  static N* toNative(const clr::Ref<M>& m, const ArgDescriptor* d, N* initial = nullptr) {
    N* out = initial;
    InternalAPITypeConverter::ManagedToNative(m, &out, d);
    return out;
  }
  static clr::Ref<M> toManaged(N* n) {
    // The throwaway object makes a null result meaningful, because the converter must have written
    // it. Overwriting drops this extra add-in, so the live counts in the tests still come out
    // exact.
    clr::Ref<M> out = clr::gcnew<AddIn<M>>();  // overwritten whatever happens
    InternalAPITypeConverter::NativeToManaged(n, out);
    return out;
  }
};
TYPED_TEST_SUITE(InterfaceBothWays, TwoWay);

TYPED_TEST(InterfaceBothWays, NullFollowsTheReferenceRule) {
  using M = typename TestFixture::M;
  using N = typename TestFixture::N;
  using Conv = typename TestFixture::Conv;
  // This address is compared and not dereferenced. It differs from null, so "left alone" and "set
  // to null" are distinct outcomes.
  N* const untouched = static_cast<N*>(static_cast<void*>(kUntouched));
  // The cast value 5 is neither of the two options named here and is expected to be refused just
  // like NullNotAllowed, so an unexpected option must not let a null through.
  for (auto option :
       {ManagedProxyToNativeOption::NullNotAllowed, static_cast<ManagedProxyToNativeOption>(5)}) {
    const ArgDescriptor d = descriptor(option);
    N* out = untouched;
    try {
      // Called directly and not through toNative, because an exception there would lose the local
      // pointer, and this test must still inspect it after the throw.
      InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(), &out, &d);
      ADD_FAILURE() << "a null interface passed";
    } catch (const ArgumentNullExceptionProxy& e) {
      expectRejectedNull<Conv>(e, d);
    }
    EXPECT_EQ(out, untouched);
  }
  const ArgDescriptor allow = descriptor(ManagedProxyToNativeOption::NullAllowed);
  // With NullAllowed the null is written over the old pointer. With no descriptor at all the same
  // null leaves the old pointer standing, so a caller without a descriptor keeps its initial
  // value.
  EXPECT_EQ(this->toNative(nullptr, &allow, untouched), nullptr);
  EXPECT_EQ(this->toNative(nullptr, nullptr, untouched), untouched);
}

TYPED_TEST(InterfaceBothWays, AnAddInObjectGoesOutAsABridgeAndComesBackItself) {
  using M = typename TestFixture::M;
  using N = typename TestFixture::N;
  // Both counts are read before the inner scope, so the final checks show that the add-in and its
  // bridges are gone whatever other tests left alive.
  const int before = AddIn<M>::s_live;
  const int32_t nativeBefore = N::liveCount();
  {
    clr::Ref<M> addIn = clr::gcnew<AddIn<M>>();
    const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
    N* bridge = this->toNative(addIn, &d);
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(dynamic_cast<InterfaceBridge*>(bridge), nullptr);
    EXPECT_EQ(N::liveCount(), nativeBefore + 1);  // the caller owns the bridge alone

    N* again = this->toNative(addIn, &d);  // a new bridge every time
    EXPECT_NE(again, bridge);
    delete again;

    // Unwrapping is repeatable and doesn't use up the bridge: both calls give the original
    // reference, with no wrapper around it.
    EXPECT_EQ(this->toManaged(bridge), addIn);
    EXPECT_EQ(this->toManaged(bridge), addIn);
    // Dropping the test's own reference leaves before + 1, so the bridge must be what keeps the
    // add-in alive. Deleting the bridge then releases it, and the count falls back to before.
    addIn = nullptr;
    EXPECT_EQ(AddIn<M>::s_live, before + 1);  // the bridge holds it
    delete bridge;
  }
  EXPECT_EQ(N::liveCount(), nativeBefore);
  EXPECT_EQ(AddIn<M>::s_live, before);
}

TYPED_TEST(InterfaceBothWays, AWrapperHandedBackIsBridgedAgainAndThatBridgeGivesTheWrapper) {
  using M = typename TestFixture::M;
  using N = typename TestFixture::N;
  // The implementation lives on the stack, so the wrapper must not delete it, and the wrapper is
  // disposed at the end while this object still exists.
  NativeImplementation<N> native;
  clr::Ref<M> wrapper = this->toManaged(&native);
  ASSERT_TRUE(wrapper);
  ASSERT_TRUE(wrapper.template is<typename TypeParam::NativeWrapper>());
  EXPECT_NE(this->toManaged(&native), wrapper);  // each conversion wraps anew

  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  N* bridge = this->toNative(wrapper, &d);
  ASSERT_NE(bridge, nullptr);
  // A wrapper is treated like another managed object on the way out: native code gets a bridge
  // over the wrapper and not the pointer that the wrapper holds. Code that compares native
  // pointers after a round trip can't expect the same address.
  EXPECT_NE(bridge, static_cast<N*>(&native));
  EXPECT_NE(dynamic_cast<InterfaceBridge*>(bridge), nullptr);
  EXPECT_EQ(this->toManaged(bridge), wrapper);
  delete bridge;
  wrapper.template cast<clr::IDisposable>()->Dispose();
}

// ---------------------------------------------------------------------------------------------
// Native to managed, all three.

template <class S>
class InterfaceToManaged : public WithApplication {
 protected:
  using M = typename S::Managed;
  using N = typename S::Native;

  static clr::Ref<M> toManaged(N* n) {
    // Seeded with a live add-in for the same reason as in the two-way fixture: a converter that
    // returned without writing would leave a non-null result and fail the null checks.
    clr::Ref<M> out = clr::gcnew<AddIn<M>>();
    InternalAPITypeConverter::NativeToManaged(n, out);
    return out;
  }
};
TYPED_TEST_SUITE(InterfaceToManaged, ToManaged);

TYPED_TEST(InterfaceToManaged, NullAndInvalidInterfacesGiveNull) {
  using N = typename TestFixture::N;
  EXPECT_FALSE(this->toManaged(nullptr));
  NativeImplementation<N> invalid(false);
  EXPECT_FALSE(this->toManaged(&invalid));
}

TYPED_TEST(InterfaceToManaged, ANativeImplementationComesBackWrapped) {
  using N = typename TestFixture::N;
  using Wrapper = typename TypeParam::NativeWrapper;
  // The count must stay at before + 1 even after the wrapper is disposed, since that one instance
  // is the stack object. It drops to before when the inner scope ends.
  const int32_t before = N::liveCount();
  {
    NativeImplementation<N> native;
    clr::Ref<typename TestFixture::M> wrapped = this->toManaged(&native);
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(wrapped.template is<Wrapper>());
    // The wrapper only watches (the server's borrows and is not disposable).
    if (auto disposable = wrapped.template as<clr::IDisposable>()) disposable->Dispose();
    EXPECT_EQ(N::liveCount(), before + 1);
  }
  EXPECT_EQ(N::liveCount(), before);
}

TYPED_TEST(InterfaceToManaged, ABridgeOverAnObjectOfAnotherKindGivesNull) {
  using M = typename TestFixture::M;
  using N = typename TestFixture::N;
  // A bridge whose object is not of the interface is invalid; one made for it comes back itself.
  OwnerInterfaceBase owner;
  clr::Ref<M> addIn = clr::gcnew<AddIn<M>>();
  Quandrel::Zarpo::Proxy::MapOfBridgeCreators::createBridge(owner, addIn, clr::typeOf<M>());
  N* bridge = dynamic_cast<N*>(owner.get());
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(this->toManaged(bridge), addIn);

  using Bridge = std::remove_pointer_t<decltype(dynamic_cast<InterfaceBridge*>(bridge))>;
  static_assert(std::is_same_v<Bridge, InterfaceBridge>);
  struct OtherKindBridge : InterfaceBridge, N {
    OtherKindBridge() : InterfaceBridge(clr::gcnew<clr::Object>()) {}
  };
  OtherKindBridge other;
  EXPECT_FALSE(this->toManaged(&other));
}

// ---------------------------------------------------------------------------------------------
// An owner of the custom-field properties interface.

class CustomFieldPropertiesOwner : public WithApplication {
 protected:
  using M = DB::ICustomFieldPropertiesBase;
};

TEST_F(CustomFieldPropertiesOwner, TakesABridgeAndRefusesThePointerItHolds) {
  const int32_t before = ICustomFieldProperties::liveCount();
  clr::Ref<M> addIn = clr::gcnew<AddIn<M>>();
  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullAllowed);
  Owner<ICustomFieldProperties> owner;
  InternalAPITypeConverter::ManagedToNative(addIn, &owner, &d);
  ASSERT_TRUE(owner);
  ICustomFieldProperties* first = owner.get();
  EXPECT_EQ(ICustomFieldProperties::liveCount(), before + 1);

  // A new bridge replaces the one held, which is deleted.
  InternalAPITypeConverter::ManagedToNative(addIn, &owner, &d);
  // `first` points to a deleted bridge by now, so the address is compared but must not be
  // dereferenced. The unchanged live count shows that one bridge was made and one deleted.
  EXPECT_NE(owner.get(), first);
  EXPECT_EQ(ICustomFieldProperties::liveCount(), before + 1);

  // The owner's acquire refuses the very pointer it holds and keeps it.
  ICustomFieldProperties* held = owner.get();
  EXPECT_THROW(owner.acquire(held), DualOwnership);
  EXPECT_EQ(owner.get(), held);
  EXPECT_EQ(ICustomFieldProperties::liveCount(), before + 1);

  // Back to managed, the owner lends the interface and keeps it, read-only or not.
  clr::Ref<M> back;
  InternalAPITypeConverter::NativeToManaged(owner, back);
  EXPECT_EQ(back, addIn);
  // Cleared so that the next check can't pass on the value left by the conversion from the
  // non-const owner.
  back = nullptr;
  const Owner<ICustomFieldProperties>& readOnly = owner;
  InternalAPITypeConverter::NativeToManaged(readOnly, back);
  EXPECT_EQ(back, addIn);
  EXPECT_EQ(owner.get(), held);
}

TEST_F(CustomFieldPropertiesOwner, NullUnderOptionOneEmptiesTheOwnerAndDeletesWhatItHeld) {
  const int32_t before = ICustomFieldProperties::liveCount();
  const int addInsBefore = AddIn<M>::s_live;
  const ArgDescriptor allow = descriptor(ManagedProxyToNativeOption::NullAllowed);
  Owner<ICustomFieldProperties> owner;
  // The add-in is a temporary, so once this call returns the bridge in the owner is what holds it.
  // The add-in count thus shows whether the bridge is alive.
  InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(clr::gcnew<AddIn<M>>()), &owner, &allow);
  ASSERT_TRUE(owner);
  EXPECT_EQ(AddIn<M>::s_live, addInsBefore + 1);

  // The null empties the owner, which deletes the bridge, which releases the add-in. Both counts
  // going back to their starting values confirm the whole chain.
  InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(), &owner, &allow);
  EXPECT_FALSE(owner);
  EXPECT_EQ(ICustomFieldProperties::liveCount(), before);
  EXPECT_EQ(AddIn<M>::s_live, addInsBefore);

  // Under option 0 the null is rejected before the owner is touched.
  InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(clr::gcnew<AddIn<M>>()), &owner, &allow);
  ICustomFieldProperties* held = owner.get();
  const ArgDescriptor reject = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  EXPECT_THROW(InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(), &owner, &reject),
               ArgumentNullExceptionProxy);
  EXPECT_EQ(owner.get(), held);
}

}  // namespace
