// Standalone proxies of views, annotation and site, and the proxies derived from them: null
// objects are refused with the constructor's identity, owned objects are released exactly once
// (at disposal, or through the hospice after finalization), and each kind reports the loss of
// its object with its own messages.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <clr/GC.h>
#include <clr/IDisposable.h>
#include <clr/Type.h>
#include <foundation/ExceptionProxy.h>

#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIAnnotationMultipleAlignmentHelperProxy.h"
#include "gensrc/annotation/APIArcLengthDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDiameterDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDimensionEqualityLabelFormattingProxy.h"
#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APILinearDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationOptionsProxy.h"
#include "gensrc/annotation/APIOrdinateDimSettingProxy.h"
#include "gensrc/annotation/APIRadialDimensionGeometryOptionsProxy.h"
#include "gensrc/site/APIImagePlacementOptionsProxy.h"
#include "gensrc/site/APIImageTypeOptionsProxy.h"
#include "gensrc/site/APIProjectPositionProxy.h"
#include "gensrc/site/APISceneryZarpoExporterOptionsProxy.h"
#include "gensrc/views/APIFolderItemInfoProxy.h"
#include "gensrc/views/APIPlanViewRangeProxy.h"
#include "gensrc/views/APIProjectBrowserTabInfoProxy.h"
#include "gensrc/views/APIViewOrientation3DProxy.h"

#include "Support.h"

namespace {

using namespace proxies_vas_test;
using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Creator = clr::Ref<clr::Object> (*)(void*, bool);
using Obj = clr::Ref<clr::Object>;

// Checks the lifetime rules of proxies over plain native objects in three table-driven groups:
// construction over null, proxies that hold an object only when they own it, and proxies that
// either own or watch it. Rows pass native objects as void*, so a pointer from one row's
// makeNative must go only to that row's functions. Release is measured from outside, by comparing
// a live-object count with a baseline and by reading the hospice's count. The usual path is make,
// wrap, access, then dispose or drop, then wait for finalizers and count again; resetting m_app
// comes last, because it empties the hospice.
void dispose(const Obj& o) {
  o.as<clr::IDisposable>()->Dispose();
}

// The branch not taken is discarded at instantiation, so a class without liveCount() still
// compiles. Its constant -1 makes before-and-after comparisons hold trivially, but an expectation
// of before + 1 would compare -1 with 0 and fail, so such checks need a guard.
template <class N>
int liveOf() {
  if constexpr (requires { N::liveCount(); })
    return N::liveCount();
  else
    return -1;  // uncounted: the sanitizer build checks these
}

// ---- null objects ---------------------------------------------------------------------------

struct NullRow {
  std::string name;
  std::function<void()> construct;
  std::string unit;
  // Names the constructor that throws, which for a derived class may be the one of its base.
  std::string function;
};

// The constructor form is picked from what P accepts, not from oneArgument, which affects just the
// test name. failingClass is separate from P so that a derived proxy can expect the failure to be
// reported by its base.
template <class P, class N>
NullRow nullRow(const char* name, const char* unit, const char* failingClass, bool owned, bool oneArgument) {
  std::function<void()> construct;
  // The casts give the null a type; a bare nullptr would not state which native class the
  // constructor is being tried with.
  if constexpr (std::is_constructible_v<P, N*, bool>)
    construct = [owned] { clr::gcnew<P>(static_cast<N*>(nullptr), owned); };
  else
    construct = [] { clr::gcnew<P>(static_cast<N*>(nullptr)); };
  // For PlanViewRangeProxy with owned set, this gives the name "PlanViewRangeProxy_owned", the
  // unit "gensrc/views/APIPlanViewRangeProxy.cpp" and a function ending in
  // "PlanViewRangeProxy::PlanViewRangeProxy".
  return NullRow{std::string(name) + (oneArgument ? ""
                                      : owned     ? "_owned"
                                                  : "_borrowed"),
                 std::move(construct), std::string("gensrc/") + unit + ".cpp",
                 kNamespace + failingClass + "::" + failingClass};
}

// Expands to two rows separated by a comma, so it fits only inside an initializer list.
#define NULL_PAIR(P, N, unit, failing) \
  nullRow<P, N>(#P, unit, failing, true, false), nullRow<P, N>(#P, unit, failing, false, false)
// The first true has no effect on a one-argument class: no flag is passed on, and the second true
// leaves the suffix off the name.
#define NULL_ONE(P, N, unit) nullRow<P, N>(#P, unit, #P, true, true)
#define NULL_DGO(P, N) \
  NULL_PAIR(P, N, "annotation/APIDimensionGeometryOptionsProxy", "DimensionGeometryOptionsProxy")

// Twelve classes give two rows and six give one, 30 in total. A class listed with the wrong macro
// would still compile, because nullRow finds the constructor form by itself, but its test names
// would mislead.
const std::vector<NullRow> kNullRows = {
    NULL_PAIR(PlanViewRangeProxy, PlanViewRange, "views/APIPlanViewRangeProxy", "PlanViewRangeProxy"),
    NULL_PAIR(ViewOrientation3DProxy, ViewOrientation3D, "views/APIViewOrientation3DProxy",
              "ViewOrientation3DProxy"),
    NULL_PAIR(ProjectPositionProxy, ProjectPosition, "site/APIProjectPositionProxy", "ProjectPositionProxy"),
    NULL_PAIR(ProjectBrowserTabInfoProxy, ProjectBrowserTabInfo, "views/APIProjectBrowserTabInfoProxy",
              "ProjectBrowserTabInfoProxy"),
    NULL_PAIR(SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions,
              "site/APISceneryZarpoExporterOptionsProxy", "SceneryZarpoExporterOptionsProxy"),
    NULL_PAIR(ImageTypeOptionsProxy, ImageTypeOptions, "site/APIImageTypeOptionsProxy",
              "ImageTypeOptionsProxy"),
    NULL_DGO(DimensionGeometryOptionsProxy, DimensionGeometryOptions),
    // The derived options refuse null in the base that holds the object.
    NULL_DGO(AngularDimensionGeometryOptionsProxy, AngularDimensionGeometryOptions),
    NULL_DGO(ArcLengthDimensionGeometryOptionsProxy, ArcLengthDimensionGeometryOptions),
    NULL_DGO(DiameterDimensionGeometryOptionsProxy, DiameterDimensionGeometryOptions),
    NULL_DGO(LinearDimensionGeometryOptionsProxy, LinearDimensionGeometryOptions),
    NULL_DGO(RadialDimensionGeometryOptionsProxy, RadialDimensionGeometryOptions),
    NULL_ONE(FolderItemInfoProxy, FolderItemInfo, "views/APIFolderItemInfoProxy"),
    NULL_ONE(DimensionEqualityLabelFormattingProxy, DimensionEqualityLabelFormatting,
             "annotation/APIDimensionEqualityLabelFormattingProxy"),
    NULL_ONE(OrdinateDimensionSettingProxy, OrdinateDimSetting, "annotation/APIOrdinateDimSettingProxy"),
    NULL_ONE(MultiReferenceAnnotationOptionsProxy, MultiReferenceAnnotationOptions,
             "annotation/APIMultiReferenceAnnotationOptionsProxy"),
    NULL_ONE(AnnotationMultipleAlignmentUtilsProxy, AnnotationMultipleAlignmentHelper,
             "annotation/APIAnnotationMultipleAlignmentHelperProxy"),
    NULL_ONE(ImagePlacementOptionsProxy, ImagePlacementOptions, "site/APIImagePlacementOptionsProxy"),
};

#undef NULL_PAIR
#undef NULL_ONE
#undef NULL_DGO

// Needs no document, so it derives from TestWithParam directly instead of combining a fixture with
// the parameter interface.
class NullObjects : public ::testing::TestWithParam<NullRow> {};

TEST_P(NullObjects, AreRefusedNamingTheArgumentAndTheConstructor) {
  const NullRow& r = GetParam();
  // Returning normally from construct counts as a failure. The exception must name the argument as
  // well as the source unit and function, so moving the null check into another class means
  // updating the row.
  try {
    r.construct();
    ADD_FAILURE() << "a proxy was made over null";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "object");
    expectIdentity(e, r.unit, r.function);
  }
}

INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, NullObjects, ::testing::ValuesIn(kNullRows),
                         [](const auto& info) { return info.param.name; });

// ---- owned value proxies --------------------------------------------------------------------

struct OwnedRow {
  std::string name;
  std::string message;
  std::string unit;
  std::string getValidObject;
  std::function<void*()> makeNative;
  std::function<void(void*)> destroyNative;
  std::function<Obj(void*)> own;
  std::function<Obj(void*)> keepNothing;  // the (object, false) form; null for one-argument classes
  // Returns the accessor's pointer untyped so it can be compared with the void* from makeNative.
  // It throws when the proxy has no object.
  std::function<void*(const Obj&)> access;
  std::function<bool(const Obj&)> isValid;
  std::function<int()> live;
};

// The accessor is a template argument, so the lambda below needs no capture to call it. name must
// be the proxy's class name, since it also goes into the expected function name.
template <class P, class N, N* (P::*Access)()>
OwnedRow ownedRow(const char* name, const char* native, const char* unit) {
  // Fields are filled by position, so reordering OwnedRow means reordering this list. The two
  // nullptr entries are own and keepNothing, set below once the constructor form is known.
  OwnedRow r{name,
             std::string("Cannot access disposed object of type ") + native + ".",
             std::string("gensrc/") + unit + ".cpp",
             kNamespace + name + "::getValidObject",
             [] { return static_cast<void*>(new N()); },
             [](void* p) { delete static_cast<N*>(p); },
             nullptr,
             nullptr,
             [](const Obj& o) -> void* { return ((*o.as<P>()).*Access)(); },
             [](const Obj& o) { return P::get_IsValidObject(o.as<P>()); },
             &liveOf<N>};
  // A class with just the one-argument constructor takes ownership through it and leaves
  // keepNothing empty, which later excludes it from the tests without ownership.
  if constexpr (std::is_constructible_v<P, N*, bool>) {
    r.own = [](void* p) -> Obj { return clr::gcnew<P>(static_cast<N*>(p), true); };
    r.keepNothing = [](void* p) -> Obj { return clr::gcnew<P>(static_cast<N*>(p), false); };
  } else {
    r.own = [](void* p) -> Obj { return clr::gcnew<P>(static_cast<N*>(p)); };
  }
  return r;
}

// The two names serve different ends: OrdinateDimensionSettingProxy appears in the expected
// function name, while OrdinateDimSetting appears in the message and in the accessor
// getNativeObjectAsOrdinateDimSetting.
#define OWNED(P, N, unit) ownedRow<P, N, &P::getNativeObjectAs##N>(#P, #N, unit)

const std::vector<OwnedRow> kOwnedRows = {
    OWNED(PlanViewRangeProxy, PlanViewRange, "views/APIPlanViewRangeProxy"),
    OWNED(ViewOrientation3DProxy, ViewOrientation3D, "views/APIViewOrientation3DProxy"),
    OWNED(FolderItemInfoProxy, FolderItemInfo, "views/APIFolderItemInfoProxy"),
    OWNED(DimensionEqualityLabelFormattingProxy, DimensionEqualityLabelFormatting,
          "annotation/APIDimensionEqualityLabelFormattingProxy"),
    OWNED(OrdinateDimensionSettingProxy, OrdinateDimSetting, "annotation/APIOrdinateDimSettingProxy"),
    OWNED(MultiReferenceAnnotationOptionsProxy, MultiReferenceAnnotationOptions,
          "annotation/APIMultiReferenceAnnotationOptionsProxy"),
    OWNED(AnnotationMultipleAlignmentUtilsProxy, AnnotationMultipleAlignmentHelper,
          "annotation/APIAnnotationMultipleAlignmentHelperProxy"),
    OWNED(ImagePlacementOptionsProxy, ImagePlacementOptions, "site/APIImagePlacementOptionsProxy"),
    OWNED(ProjectPositionProxy, ProjectPosition, "site/APIProjectPositionProxy"),
};

#undef OWNED

class OwnedValueProxies : public WithDocument, public ::testing::WithParamInterface<OwnedRow> {
 protected:
  // Checks message and origin together. The unit and function come from the row because these
  // classes report the loss from their own getValidObject, unlike the weak-or-owned ones.
  void expectDisposedFailure(const Obj& proxy) {
    const OwnedRow& r = GetParam();
    try {
      r.access(proxy);
      ADD_FAILURE() << "a proxy without its object was accessed";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), r.message);
      expectIdentity(e, r.unit, r.getValidObject);
    }
  }
};

TEST_P(OwnedValueProxies, DisposeReleasesTheObjectOnceAndLaterAccessFails) {
  const OwnedRow& r = GetParam();
  const int before = r.live();
  void* native = r.makeNative();
  Obj proxy = r.own(native);
  EXPECT_EQ(clr::typeOf<clr::Object>(), proxy->GetType()->get_BaseType());
  EXPECT_TRUE(r.isValid(proxy));
  EXPECT_EQ(r.access(proxy), native);

  dispose(proxy);
  EXPECT_EQ(r.live(), before);
  EXPECT_FALSE(r.isValid(proxy));
  expectDisposedFailure(proxy);

  dispose(proxy);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before);
  EXPECT_EQ(hospice().getCount(), 0);
}

TEST_P(OwnedValueProxies, AFinalizedProxyHandsItsObjectToTheHospiceWhichReleasesItOnce) {
  const OwnedRow& r = GetParam();
  const int before = r.live();
  const int held = hospice().getCount();
  void* native = r.makeNative();
  // The returned reference is a temporary that dies at the end of this statement, leaving the
  // finalizer as the one way to deal with the object.
  r.own(native);  // dropped at once, never disposed
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(hospice().getCount(), held + 1);
  // Uncounted classes report -1, so the expected rise is checked only where a real count exists.
  // For those the hospice count above is the evidence.
  if (before >= 0) {
    EXPECT_EQ(r.live(), before + 1);
  }

  // Must come after the last use of hospice(). If before was 3, the count was 4 while the object
  // was held; one release brings it back to 3, and a second would show as 2.
  m_app.reset();
  EXPECT_EQ(r.live(), before);
}

INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, OwnedValueProxies, ::testing::ValuesIn(kOwnedRows),
                         [](const auto& info) { return info.param.name; });

// The classes that also take (object, false).
class OwnedValueProxiesWithoutOwnership : public OwnedValueProxies {};

// Picks rows by whether keepNothing is set, so a class added to kOwnedRows joins this suite by
// itself when it has the two-argument constructor.
std::vector<OwnedRow> rowsWithoutOwnership() {
  std::vector<OwnedRow> rows;
  for (const OwnedRow& r : kOwnedRows)
    if (r.keepNothing) rows.push_back(r);
  return rows;
}

TEST_P(OwnedValueProxiesWithoutOwnership, KeepNothingAndBehaveAsDisposed) {
  const OwnedRow& r = GetParam();
  const int before = r.live();
  void* native = r.makeNative();
  {
    // The inner block drops the proxy before the wait below, so its finalizer also gets a chance
    // to release the object wrongly.
    Obj proxy = r.keepNothing(native);
    EXPECT_FALSE(r.isValid(proxy));
    expectDisposedFailure(proxy);
    dispose(proxy);
  }
  clr::GC::WaitForPendingFinalizers();
  if (before >= 0) {
    EXPECT_EQ(r.live(), before + 1);
  }
  // The proxy took nothing, so the object still belongs to the test; without this line it would
  // leak and raise the baseline of later tests.
  r.destroyNative(native);
}

// Tests defined for the base fixture do not run again here: a parameterized test belongs to the
// suite it names, and this one shares just the helper.
INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, OwnedValueProxiesWithoutOwnership,
                         ::testing::ValuesIn(rowsWithoutOwnership()),
                         [](const auto& info) { return info.param.name; });

// ---- weak-or-owned proxies and the options derived from them -------------------------------

struct WeakRow {
  std::string name;
  std::function<void*()> makeNative;
  std::function<void(void*)> destroyNative;
  std::function<Obj(void*, bool)> construct;
  Creator creator;  // null for a class that is not registered
  std::function<bool(const Obj&)> isExactly;
  std::function<bool()> baseIsNamed;
  std::function<void*(const Obj&)> access;
  std::function<bool(const Obj&)> isValid;
  // Has to give a real count for classes in this table, because the tests below expect before + 1
  // without a guard and -1 would fail them.
  std::function<int()> live;
};

// H is the class that holds the object and offers the accessor; HN its native class.
template <class P, class N, class Base, class H, class HN, HN* (H::*Access)()>
WeakRow weakRow(const char* name, Creator creator) {
  return WeakRow{name,
                 [] { return static_cast<void*>(new N()); },
                 [](void* p) { delete static_cast<N*>(p); },
                 [](void* p, bool owned) -> Obj { return clr::gcnew<P>(static_cast<N*>(p), owned); },
                 creator,
                 [](const Obj& o) { return o.as<P>() && o->GetType() == clr::typeOf<P>(); },
                 [] { return clr::typeOf<P>()->get_BaseType() == clr::typeOf<Base>(); },
                 [](const Obj& o) -> void* { return static_cast<N*>(((*o.as<H>()).*Access)()); },
                 [](const Obj& o) { return H::get_IsValidObject(o.as<H>()); },
                 &liveOf<N>};
}

#define WEAK(P, N, creator) weakRow<P, N, clr::Object, P, N, &P::getNativeObjectAs##N>(#P, creator)
#define DGO(Kind)                                                                                 \
  weakRow<Kind##DimensionGeometryOptionsProxy, Kind##DimensionGeometryOptions,                    \
          DimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy, DimensionGeometryOptions, \
          &DimensionGeometryOptionsProxy::getNativeObjectAsDimensionGeometryOptions>(             \
      #Kind "DimensionGeometryOptionsProxy",                                                      \
      &Kind##DimensionGeometryOptionsProxy_##Kind##DimensionGeometryOptions_Creator)

const std::vector<WeakRow> kWeakRows = {
    WEAK(DimensionGeometryOptionsProxy, DimensionGeometryOptions,
         &DimensionGeometryOptionsProxy_DimensionGeometryOptions_Creator),
    DGO(Angular),
    DGO(ArcLength),
    DGO(Diameter),
    DGO(Linear),
    DGO(Radial),
    WEAK(SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions,
         &SceneryZarpoExporterOptionsProxy_SceneryZarpoExporterOptions_Creator),
    WEAK(ProjectBrowserTabInfoProxy, ProjectBrowserTabInfo, nullptr),
    WEAK(ImageTypeOptionsProxy, ImageTypeOptions, nullptr),
};

#undef WEAK
#undef DGO

class WeakOrOwnedProxies : public WithDocument, public ::testing::WithParamInterface<WeakRow> {
 protected:
  // Builds through the creator where the class has one, so both paths carry the flag.
  Obj make(void* native, bool owned) {
    const WeakRow& r = GetParam();
    // Without a creator the constructor is called directly, and the exact-type check is skipped
    // because clr::gcnew<P> already fixes the class.
    if (!r.creator) return r.construct(native, owned);
    Obj made = r.creator(native, owned);
    EXPECT_TRUE(r.isExactly(made));
    return made;
  }
  // The function differs between failures while the unit stays kWeakPointerUnit, since these
  // proxies share one place that validates the object.
  void expectFailure(const Obj& proxy, const std::string& message, const std::string& function) {
    try {
      GetParam().access(proxy);
      ADD_FAILURE() << "a proxy without its object was accessed";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), message);
      expectIdentity(e, kWeakPointerUnit, function);
    }
  }
};

TEST_P(WeakOrOwnedProxies, OwningDisposeReleasesOnceThenReportsTheManagedObject) {
  const WeakRow& r = GetParam();
  EXPECT_TRUE(r.baseIsNamed());
  const int before = r.live();
  void* native = r.makeNative();
  Obj proxy = make(native, true);
  EXPECT_TRUE(r.isValid(proxy));
  EXPECT_EQ(r.access(proxy), native);

  dispose(proxy);
  EXPECT_EQ(r.live(), before);
  EXPECT_FALSE(r.isValid(proxy));
  // The native object is gone as well at this point, yet the managed failure is the one reported,
  // so disposal takes precedence over the loss of the object.
  expectFailure(proxy, kManagedObjectFailure, "validateManagedInstance");
  dispose(proxy);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before);
  EXPECT_EQ(hospice().getCount(), 0);
}

TEST_P(WeakOrOwnedProxies, BorrowingWatchesTheObjectAndNeverReleasesIt) {
  const WeakRow& r = GetParam();
  const int before = r.live();
  void* native = r.makeNative();
  Obj proxy = make(native, false);
  EXPECT_TRUE(r.isValid(proxy));
  EXPECT_EQ(r.access(proxy), native);

  // Deletes the object behind the proxy's back. The proxy must notice without touching freed
  // memory, and the next checks tell this case from disposal by its message.
  r.destroyNative(native);
  EXPECT_EQ(r.live(), before);
  EXPECT_FALSE(r.isValid(proxy));
  expectFailure(proxy, kNativeObjectFailure, "validateNativeInstance");
  // The object was already dead, and disposing on top of that changes the reported failure from
  // native to managed. Swapping the two validation checks would break this expectation.
  dispose(proxy);
  expectFailure(proxy, kManagedObjectFailure, "validateManagedInstance");
}

TEST_P(WeakOrOwnedProxies, BorrowingDisposeLeavesTheObjectAlive) {
  const WeakRow& r = GetParam();
  const int before = r.live();
  void* native = r.makeNative();
  // Two borrowers share one object here: this temporary goes through finalization alone, the next
  // one through Dispose. Neither may delete it or pass it to the hospice.
  make(native, false)->GetType();  // dropped at once, finalized
  Obj disposed = make(native, false);
  dispose(disposed);
  disposed = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before + 1);
  EXPECT_EQ(hospice().getCount(), 0);
  // Borrowed objects remain the test's responsibility, so it deletes the object itself once the
  // counts have been checked.
  r.destroyNative(native);
}

TEST_P(WeakOrOwnedProxies, AFinalizedOwnerHandsItsObjectToTheHospiceWhichReleasesItOnce) {
  const WeakRow& r = GetParam();
  const int before = r.live();
  // No pointer to the object is kept, so once the proxy is finalized the hospice is its sole
  // owner.
  make(r.makeNative(), true);  // dropped at once, never disposed
  clr::GC::WaitForPendingFinalizers();
  // An absolute count works because nothing else in this test reaches the hospice; a proxy left
  // for finalization earlier in the body would have to be added to it.
  EXPECT_EQ(hospice().getCount(), 1);
  EXPECT_EQ(r.live(), before + 1);

  // The object has to be alive up to this line and gone after it, which ties the release to the
  // end of the application and not to the finalizer.
  m_app.reset();
  EXPECT_EQ(r.live(), before);
}

INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, WeakOrOwnedProxies, ::testing::ValuesIn(kWeakRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
