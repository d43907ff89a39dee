// The lighting proxies: the weak-or-owned classes and the kinds built over them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <basekit/AObject.h>
#include <clr/GC.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>
#include <foundation/ExceptionProxy.h>

#include "gensrc/lighting/APIAdvancedLossFactorProxy.h"
#include "gensrc/lighting/APIBasicLossFactorProxy.h"
#include "gensrc/lighting/APICircleLightShapeProxy.h"
#include "gensrc/lighting/APICustomInitialColorProxy.h"
#include "gensrc/lighting/APIHemisphericalLightDistributionProxy.h"
#include "gensrc/lighting/APIInitialColorProxy.h"
#include "gensrc/lighting/APIInitialFluxIntensityProxy.h"
#include "gensrc/lighting/APIInitialIlluminanceIntensityProxy.h"
#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "gensrc/lighting/APIInitialLuminousIntensityProxy.h"
#include "gensrc/lighting/APIInitialWattageIntensityProxy.h"
#include "gensrc/lighting/APILightDistributionProxy.h"
#include "gensrc/lighting/APILightFamilyProxy.h"
#include "gensrc/lighting/APILightGroupManagerProxy.h"
#include "gensrc/lighting/APILightGroupProxyProxy.h"
#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APILightTypeProxy.h"
#include "gensrc/lighting/APILineLightShapeProxy.h"
#include "gensrc/lighting/APILossFactorProxy.h"
#include "gensrc/lighting/APIPhotometricWebLightDistributionProxy.h"
#include "gensrc/lighting/APIPointLightShapeProxy.h"
#include "gensrc/lighting/APIPresetInitialColorProxy.h"
#include "gensrc/lighting/APIRectangleLightShapeProxy.h"
#include "gensrc/lighting/APISphericalLightDistributionProxy.h"
#include "gensrc/lighting/APISpotLightDistributionProxy.h"
#include "gensrc/ProxyTestSupport.h"
#include "runtime/NativeInlines.h"

namespace {

using namespace proxies_test;
using namespace Quandrel::Zarpo::Proxy::DB::Lighting;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::create;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
// The native class ::LightGroupProxy shares the managed class's name.
using ManagedLightGroupProxy = Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupProxy;

// One proxy class, type-erased so that one table covers them all. The holder is the weak-or-owned
// class that keeps the native object: the class itself, or the base proxy of a kind.
struct LightingRow {
  // Serves as the suffix of the generated test name, so it has to be unique in the table and made
  // of letters, digits and underscores. The row macros get it by stringizing the proxy class.
  std::string name;
  std::string proxyClass;
  // Compared with the function recorded in the null-argument failure. For a derived kind it names
  // the base proxy's constructor, because that is where the null check runs.
  std::string holderConstructor;  // qualified name of the holder's constructor
  std::string holderUnit;
  // Takes the untyped native pointer and the ownership flag, so one signature fits the whole
  // table.
  Creator create;
  // Gives a new native object to the caller. Unless an owning proxy takes it over, it has to go
  // back through destroy of the same row, which casts the pointer to the same native class.
  void* (*make)();
  void (*destroy)(void*);
  // Count of living objects of the row's native class. The tests compare it with a value taken at
  // their start, so they don't depend on it being zero.
  int32_t (*live)();
  bool (*isRowProxy)(const clr::Ref<clr::Object>&);
  bool (*baseTypeIsRight)();
  std::string (*fullName)();
  // The holder's accessor, checked to agree with the down-cast to the row's native class, which
  // is what it returns.
  void* (*access)(const clr::Ref<clr::Object>&);
  // The down-cast of the holder's object to a class of its family that it is not gives null.
  bool (*otherClassIsNull)(const clr::Ref<clr::Object>&);
  bool (*isValid)(const clr::Ref<clr::Object>&);
  void (*dispose)(const clr::Ref<clr::Object>&);
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of dumping the bytes of the struct.
void PrintTo(const LightingRow& r, std::ostream* os) {
  *os << r.name;
}

template <class Proxy, class Native, class Holder, auto Access, class Other = void>
LightingRow row(std::string name, Creator create, std::string holderUnit) {
  using HolderNative = typename Holder::native_type;
  using ExpectedBase = std::conditional_t<std::is_same_v<Proxy, Holder>, clr::Object, Holder>;
  std::string holderClass(Holder::kClass.view());
  std::string holderName = holderClass.substr(holderClass.rfind("::") + 2);
  return LightingRow{
      std::move(name),
      std::string(Proxy::kClass.view()),
      holderClass + "::" + holderName,
      std::move(holderUnit),
      create,
      [] { return static_cast<void*>(new Native()); },
      [](void* p) { delete static_cast<Native*>(p); },
      [] { return Native::liveCount(); },
      [](const clr::Ref<clr::Object>& o) { return o.as<Proxy>() && o.as<Holder>(); },
      [] {
        return clr::typeOf<Proxy>()->get_BaseType() == clr::typeOf<ExpectedBase>() &&
               clr::typeOf<Holder>()->get_BaseType() == clr::typeOf<clr::Object>();
      },
      [] { return fullNameOf<Proxy>(); },
      [](const clr::Ref<clr::Object>& o) -> void* {
        HolderNative* held = (o.as<Holder>().get()->*Access)();
        if constexpr (std::is_base_of_v<AObject, Native>) {
          Native* cast = corebrix::downcast<Native*>(held);
          if (static_cast<HolderNative*>(cast) != held) return nullptr;
          return cast;
        } else {
          return held;
        }
      },
      [](const clr::Ref<clr::Object>& o) {
        if constexpr (std::is_void_v<Other>) {
          return true;
        } else {
          return corebrix::downcast<Other*>((o.as<Holder>().get()->*Access)()) == nullptr;
        }
      },
      [](const clr::Ref<clr::Object>& o) { return Holder::get_IsValidObject(o.as<Proxy>()); },
      [](const clr::Ref<clr::Object>& o) { o.as<Proxy>()->Dispose(); },
  };
}

// Has to stay above kRows: both are built during start-up, in the order of their definitions in
// this unit, and the row macros append file names to this string.
const std::string kUnit = "gensrc/lighting/";

// Token pasting forms the creator's name, so LOSS(BasicLossFactorProxy, BasicLossFactor,
// AdvancedLossFactor) uses BasicLossFactorProxy_BasicLossFactor_Creator. The unit is the base
// proxy's for the whole family, since the null failure is raised there.
#define LOSS(P, N, O)                                                           \
  row<P, N, LossFactorProxy, &LossFactorProxy::getNativeObjectAsLossFactor, O>( \
      #P, &P##_##N##_Creator, kUnit + "APILossFactorProxy.cpp")
#define SHAPE(P, N, O)                                                          \
  row<P, N, LightShapeProxy, &LightShapeProxy::getNativeObjectAsLightShape, O>( \
      #P, &P##_##N##_Creator, kUnit + "APILightShapeProxy.cpp")
#define COLOR(P, N, O)                                                                \
  row<P, N, InitialColorProxy, &InitialColorProxy::getNativeObjectAsInitialColor, O>( \
      #P, &P##_##N##_Creator, kUnit + "APIInitialColorProxy.cpp")
#define INTENSITY(P, N, O)                                                                        \
  row<P, N, InitialIntensityProxy, &InitialIntensityProxy::getNativeObjectAsInitialIntensity, O>( \
      #P, &P##_##N##_Creator, kUnit + "APIInitialIntensityProxy.cpp")
// As in the other family macros, the accessor belongs to the base proxy, while P and N vary with
// the row.
#define DISTRIBUTION(P, N, O)                                                                        \
  row<P, N, LightDistributionProxy, &LightDistributionProxy::getNativeObjectAsLightDistribution, O>( \
      #P, &P##_##N##_Creator, kUnit + "APILightDistributionProxy.cpp")
// The converters build the classes that have no creator directly, with the same arguments.
#define DIRECT(P, N, UNIT) row<P, N, P, &P::getNativeObjectAs##N>(#P, &create<P, N>, kUnit + UNIT)
// Written out by hand because DIRECT pastes the native name into the accessor's name, and a name
// that starts with "::" can't be pasted. The leading "::" is needed here to pick the native class
// over the managed one.
#define DIRECT_GROUP(UNIT)                                               \
  row<ManagedLightGroupProxy, ::LightGroupProxy, ManagedLightGroupProxy, \
      &ManagedLightGroupProxy::getNativeObjectAsLightGroupProxy>(        \
      "LightGroupProxy", &create<ManagedLightGroupProxy, ::LightGroupProxy>, kUnit + UNIT)

// The third argument of a family row must be a class that the native object is not. The base rows
// name a class derived from them, and the derived rows name a sibling. The direct rows leave it
// out.
const std::vector<LightingRow> kRows = {
    LOSS(LossFactorProxy, LossFactor, AdvancedLossFactor),
    LOSS(AdvancedLossFactorProxy, AdvancedLossFactor, BasicLossFactor),
    LOSS(BasicLossFactorProxy, BasicLossFactor, AdvancedLossFactor),
    SHAPE(LightShapeProxy, LightShape, CircleLightShape),
    SHAPE(CircleLightShapeProxy, CircleLightShape, LineLightShape),
    SHAPE(LineLightShapeProxy, LineLightShape, PointLightShape),
    SHAPE(PointLightShapeProxy, PointLightShape, RectangleLightShape),
    SHAPE(RectangleLightShapeProxy, RectangleLightShape, CircleLightShape),
    COLOR(InitialColorProxy, InitialColor, PresetInitialColor),
    COLOR(CustomInitialColorProxy, CustomInitialColor, PresetInitialColor),
    COLOR(PresetInitialColorProxy, PresetInitialColor, CustomInitialColor),
    INTENSITY(InitialIntensityProxy, InitialIntensity, InitialFluxIntensity),
    INTENSITY(InitialFluxIntensityProxy, InitialFluxIntensity, InitialIlluminanceIntensity),
    INTENSITY(InitialIlluminanceIntensityProxy, InitialIlluminanceIntensity, InitialLuminousIntensity),
    INTENSITY(InitialLuminousIntensityProxy, InitialLuminousIntensity, InitialWattageIntensity),
    INTENSITY(InitialWattageIntensityProxy, InitialWattageIntensity, InitialFluxIntensity),
    DISTRIBUTION(LightDistributionProxy, LightDistribution, SpotLightDistribution),
    DISTRIBUTION(HemisphericalLightDistributionProxy, HemisphericalLightDistribution,
                 PhotometricWebLightDistribution),
    DISTRIBUTION(PhotometricWebLightDistributionProxy, PhotometricWebLightDistribution,
                 SphericalLightDistribution),
    DISTRIBUTION(SphericalLightDistributionProxy, SphericalLightDistribution, SpotLightDistribution),
    DISTRIBUTION(SpotLightDistributionProxy, SpotLightDistribution, HemisphericalLightDistribution),
    DIRECT(LightFamilyProxy, LightFamily, "APILightFamilyProxy.cpp"),
    DIRECT(LightTypeProxy, LightType, "APILightTypeProxy.cpp"),
    DIRECT(LightGroupManagerProxy, LightGroupManager, "APILightGroupManagerProxy.cpp"),
    DIRECT_GROUP("APILightGroupProxyProxy.cpp"),
};

class LightingProxyTest : public WithApplication, public ::testing::WithParamInterface<LightingRow> {
 protected:
  // The accessor's failure: its message and the check that raised it.
  static void expectAccessFails(const LightingRow& r, const clr::Ref<clr::Object>& proxy,
                                const std::string& message, const std::string& function) {
    // An exception of another type is not caught here and fails the test that called the helper.
    try {
      r.access(proxy);
      ADD_FAILURE() << "the accessor reached an object";
    } catch (const InvalidObjectExceptionProxy& e) {
      // The message tells the two causes apart: the proxy was disposed, or the native object went
      // away while the proxy was still in use.
      EXPECT_EQ(utf8(e.get_Message()), message);
      // Guards the dereference on the next line. A failed ASSERT leaves this helper alone, so the
      // calling test goes on.
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), function);
    }
  }
};

TEST_P(LightingProxyTest, OwningProxyReachesItsObjectAndDisposalDeletesItOnce) {
  const LightingRow& r = GetParam();
  // Taken before make(), so the new object shows up as before + 1.
  const int32_t before = r.live();
  void* native = r.make();
  clr::Ref<clr::Object> proxy = r.create(native, true);

  // Fatal on failure, because the checks below cast the proxy to the row's classes and use the
  // result.
  ASSERT_TRUE(r.isRowProxy(proxy));
  EXPECT_TRUE(r.baseTypeIsRight());
  EXPECT_EQ(r.fullName(), managedName(r.proxyClass));
  EXPECT_EQ(r.access(proxy), native);
  EXPECT_TRUE(r.otherClassIsNull(proxy));
  EXPECT_TRUE(r.isValid(proxy));
  // Still one object more than at the start, so building the proxy made no lasting copy of the
  // native object.
  EXPECT_EQ(r.live(), before + 1);

  // Disposal of an owning proxy deletes at once, without passing through the finalizer.
  r.dispose(proxy);
  EXPECT_EQ(r.live(), before);
  EXPECT_FALSE(r.isValid(proxy));
  expectAccessFails(r, proxy, kManagedObjectFailure, "validateManagedInstance");

  // A second disposal, followed by dropping the last reference, must not delete again. The wait
  // lets a finalizer run before the count is read, so a late second deletion would show.
  r.dispose(proxy);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before);
}

TEST_P(LightingProxyTest, BorrowingProxyWatchesTheObjectAndNeverDeletesIt) {
  const LightingRow& r = GetParam();
  const int32_t before = r.live();
  void* native = r.make();

  // The flag false leaves ownership with the test, which has to destroy the native object itself.
  clr::Ref<clr::Object> disposed = r.create(native, false);
  EXPECT_EQ(r.access(disposed), native);
  EXPECT_TRUE(r.isValid(disposed));
  // Cuts this proxy off but leaves the object alive, so the same pointer can serve the second
  // proxy below.
  r.dispose(disposed);
  EXPECT_EQ(r.live(), before + 1);
  expectAccessFails(r, disposed, kManagedObjectFailure, "validateManagedInstance");

  clr::Ref<clr::Object> orphaned = r.create(native, false);
  EXPECT_EQ(r.access(orphaned), native);
  // The object is deleted behind the proxy's back. The proxy itself was not disposed, so the
  // failure now has the native message and comes from the other check.
  r.destroy(native);
  EXPECT_EQ(r.live(), before);
  EXPECT_FALSE(r.isValid(orphaned));
  expectAccessFails(r, orphaned, kNativeObjectFailure, "validateNativeInstance");
  // Disposal must also cope with an object that is already gone.
  r.dispose(orphaned);

  // A dropped borrowing proxy has nothing to hand to the hospice.
  const int32_t entries = hospice().getCount();
  clr::Ref<clr::Object> dropped = r.create(r.make(), false);
  // Fetched before the reference is dropped, because the accessor is the one way left to the
  // pointer that the test must delete at the end.
  void* watched = r.access(dropped);
  dropped = nullptr;
  clr::GC::WaitForPendingFinalizers();
  // An unchanged entry count shows that finalization passed nothing on, and the live count below
  // shows that it deleted nothing either.
  EXPECT_EQ(hospice().getCount(), entries);
  EXPECT_EQ(r.live(), before + 1);
  r.destroy(watched);
}

TEST_P(LightingProxyTest, DroppedOwningProxyHandsItsObjectToTheHospice) {
  const LightingRow& r = GetParam();
  const int32_t before = r.live();
  const int32_t entries = hospice().getCount();

  // No reference to the native object is kept: from here on the proxy, and then the hospice, is
  // responsible for it.
  clr::Ref<clr::Object> proxy = r.create(r.make(), true);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();

  EXPECT_EQ(hospice().getCount(), entries + 1);
  EXPECT_EQ(r.live(), before + 1) << "the hospice deletes it, not the finalizer";
  // Deletion happens in this call. The live count stays at before + 1 until here and then falls
  // back to before.
  EXPECT_EQ(hospice().destroyDiscardedObjects(), 1);
  EXPECT_EQ(r.live(), before);
}

TEST_P(LightingProxyTest, NullObjectFailsInTheHoldersConstructor) {
  const LightingRow& r = GetParam();
  // The null check must not depend on ownership, so both flags have to give the same failure.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "borrowed");
    try {
      r.create(nullptr, owned);
      ADD_FAILURE() << "a proxy was built over null";
    } catch (const ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      ASSERT_TRUE(e.get_FunctionId());
      // For CircleLightShapeProxy, for example, the recorded function is the constructor of
      // LightShapeProxy, which shows that the derived class forwards the null unchecked.
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), r.holderConstructor);
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), r.holderUnit);
      // Checked as positive and not as an exact number, so that edits to the proxy's source don't
      // break the test.
      EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
    }
  }
}

// The generator puts the row's name in place of an index, so a failing case can be read and
// filtered by its proxy class.
INSTANTIATE_TEST_SUITE_P(Lighting, LightingProxyTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// The native class and the proxy share a name; each must be the one meant.
TEST(LightGroupProxyTest, ManagedAndNativeClassesAreDistinct) {
  // Settled at compile time: a mix-up of the two names stops the build before a test can run.
  static_assert(std::is_same_v<ManagedLightGroupProxy::native_type, ::LightGroupProxy>);
  static_assert(std::is_base_of_v<clr::Object, ManagedLightGroupProxy>);
  static_assert(!std::is_base_of_v<clr::Object, ::LightGroupProxy>);
  ::LightGroupProxy group(AString(L"Lobby"));
  // Must be built as borrowing, since group lives on the stack and may not be deleted by a proxy.
  clr::Ref<ManagedLightGroupProxy> proxy = clr::gcnew<ManagedLightGroupProxy>(&group, false);
  EXPECT_EQ(proxy->getNativeObjectAsLightGroupProxy(), &group);
  EXPECT_EQ(proxy->getNativeObjectAsLightGroupProxy()->getName(), AString(L"Lobby"));
  // Ends the proxy's hold on group explicitly while group is still alive, without leaving it to
  // finalization.
  proxy->Dispose();
}

}  // namespace
