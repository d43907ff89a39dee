// The element, filter and standalone proxies of curves, connectors, forms, calculation points,
// reference points and intersection filters: creators, base forwarding, cast accessors and the
// lifetime of what the standalone proxies own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <clr/GC.h>
#include <clr/Type.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"
#include "gensrc/elements/APIBlendElemProxy.h"
#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIElementIntersectsFilterProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APIFamilyGeomCombinationProxy.h"
#include "gensrc/elements/APIGenSweepProxy.h"
#include "gensrc/elements/APIInsertableObjProxy.h"
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "gensrc/elements/APIProjectInfoProxy.h"
#include "gensrc/elements/APIReferencePointProxy.h"
#include "gensrc/elements/APIRevolutionElemProxy.h"
#include "gensrc/elements/APIRoomCalculationPointProxy.h"
#include "gensrc/elements/APISweepElemProxy.h"
#include "gensrc/elements/APISweptBlendElemProxy.h"
#include "support/TestKit.h"

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Creator = clr::Ref<clr::Object> (*)(void*, bool);
using TypeChain = std::vector<clr::Ref<clr::Type>>;

using testkit::utf8;

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

// ---------------------------------------------------------------------------------------------
// Creators of the registered classes.

struct CreatorCase {
  // Becomes the suffix of the test name, so it must be unique among the rows; a class listed twice
  // for a second accessor adds that accessor's name after "::".
  const char* name;
  // Takes a void pointer, so neither the compiler nor the call checks that the native object fits
  // the proxy; the bool is the owned flag.
  Creator creator;
  // A factory rather than an object, because the rows are copied into the test parameters and
  // several tests each need a fresh native object.
  std::function<std::unique_ptr<AObject>()> make;
  // An object of a sibling class with the same layout up to the shared base: the creator does not
  // test classes, so its proxy's own accessor must answer null.
  std::function<std::unique_ptr<AObject>()> makeSibling;
  // The exact class the creator must build, compared by type identity, so neither a base nor a
  // derived proxy would pass.
  std::type_index type;
  // The class, then each of its bases in this library, then the sibling library's base.
  std::function<TypeChain()> chain;
  // Calls the proxy's own cast accessor through a handle of the common object type, which lets
  // proxies of unrelated classes share one table.
  std::function<AObject*(const clr::Ref<clr::Object>&)> access;
};

// The unique_ptr<N> converts to unique_ptr<AObject> on return, so a row can hold factories of
// different classes under one signature.
template <class N>
std::function<std::unique_ptr<AObject>()> maker() {
  return [] { return std::make_unique<N>(); };
}
// The pack expands in the order written, so the template arguments must run from the class up to
// its outermost listed base. The types are looked up when the test calls the function, not when
// the table is built.
template <class... P>
std::function<TypeChain()> chainOf() {
  return [] { return TypeChain{clr::typeOf<P>()...}; };
}
// The accessor is a template argument, so the lambda captures nothing. Its N* result widens to
// AObject*, the type that make returns, so both can be compared directly; a null result stays null
// through the conversion. The handle must hold a P, since the cast result is dereferenced.
template <class P, class N, N* (P::*Accessor)() const>
std::function<AObject*(const clr::Ref<clr::Object>&)> accessor() {
  return [](const clr::Ref<clr::Object>& o) -> AObject* { return (o.as<P>().get()->*Accessor)(); };
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures;
// without it the struct would be dumped as raw bytes.
void PrintTo(const CreatorCase& c, std::ostream* os) {
  *os << c.name;
}

// Every row pairs a creator with an accessor and a sibling class that this accessor has to reject.
// SweptBlendProxy and ReferencePointProxy appear twice because each has two accessors for the same
// native class, and both must behave alike.
std::vector<CreatorCase> creatorCases() {
  using namespace DB;
  // Reading one row: BlendProxy is made from a BlendElem, its chain is BlendProxy,
  // GenericFormProxy, CombinableElementProxy, and its sibling is an ExtrusionElem, for which
  // getNativeObjectAsBlendElem must answer null.
  return {
      {"ConnectorElementProxy", ConnectorElementProxy_ConnectorElem_Creator, maker<ConnectorElem>(),
       maker<ProjectInfo>(), typeid(ConnectorElementProxy), chainOf<ConnectorElementProxy, ElementProxy>(),
       accessor<ConnectorElementProxy, ConnectorElem,
                &ConnectorElementProxy::getNativeObjectAsConnectorElem>()},
      {"GenericFormProxy", GenericFormProxy_GenSweep_Creator, maker<GenSweep>(),
       maker<FamilyGeomCombination>(), typeid(GenericFormProxy),
       chainOf<GenericFormProxy, CombinableElementProxy>(),
       accessor<GenericFormProxy, GenSweep, &GenericFormProxy::getNativeObjectAsGenSweep>()},
      {"BlendProxy", BlendProxy_BlendElem_Creator, maker<BlendElem>(), maker<ExtrusionElem>(),
       typeid(BlendProxy), chainOf<BlendProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<BlendProxy, BlendElem, &BlendProxy::getNativeObjectAsBlendElem>()},
      {"ExtrusionProxy", ExtrusionProxy_ExtrusionElem_Creator, maker<ExtrusionElem>(), maker<BlendElem>(),
       typeid(ExtrusionProxy), chainOf<ExtrusionProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<ExtrusionProxy, ExtrusionElem, &ExtrusionProxy::getNativeObjectAsExtrusionElem>()},
      {"RevolutionProxy", RevolutionProxy_RevolutionElem_Creator, maker<RevolutionElem>(), maker<SweepElem>(),
       typeid(RevolutionProxy), chainOf<RevolutionProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<RevolutionProxy, RevolutionElem, &RevolutionProxy::getNativeObjectAsRevolutionElem>()},
      {"SweepProxy", SweepProxy_SweepElem_Creator, maker<SweepElem>(), maker<RevolutionElem>(),
       typeid(SweepProxy), chainOf<SweepProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<SweepProxy, SweepElem, &SweepProxy::getNativeObjectAsSweepElem>()},
      {"SweptBlendProxy", SweptBlendProxy_SweptBlendElem_Creator, maker<SweptBlendElem>(), maker<BlendElem>(),
       typeid(SweptBlendProxy), chainOf<SweptBlendProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<SweptBlendProxy, SweptBlendElem, &SweptBlendProxy::getNativeObjectAsSweptBlendElem>()},
      {"SweptBlendProxy::getSweptBlendElem", SweptBlendProxy_SweptBlendElem_Creator, maker<SweptBlendElem>(),
       maker<SweepElem>(), typeid(SweptBlendProxy),
       chainOf<SweptBlendProxy, GenericFormProxy, CombinableElementProxy>(),
       accessor<SweptBlendProxy, SweptBlendElem, &SweptBlendProxy::getSweptBlendElem>()},
      {"GeomCombinationProxy", GeomCombinationProxy_FamilyGeomCombination_Creator,
       maker<FamilyGeomCombination>(), maker<GenSweep>(), typeid(GeomCombinationProxy),
       chainOf<GeomCombinationProxy, CombinableElementProxy>(),
       accessor<GeomCombinationProxy, FamilyGeomCombination,
                &GeomCombinationProxy::getNativeObjectAsFamilyGeomCombination>()},
      {"ProjectInfoProxy", ProjectInfoProxy_ProjectInfo_Creator, maker<ProjectInfo>(), maker<ConnectorElem>(),
       typeid(ProjectInfoProxy), chainOf<ProjectInfoProxy, ElementProxy>(),
       accessor<ProjectInfoProxy, ProjectInfo, &ProjectInfoProxy::getNativeObjectAsProjectInfo>()},
      {"InsertableObjectProxy", InsertableObjectProxy_InsertableObj_Creator, maker<InsertableObj>(),
       maker<ElementType>(), typeid(InsertableObjectProxy),
       chainOf<InsertableObjectProxy, ElementTypeProxy>(),
       accessor<InsertableObjectProxy, InsertableObj,
                &InsertableObjectProxy::getNativeObjectAsInsertableObj>()},
      {"ReferencePointProxy", ReferencePointProxy_ReferencePoint_Creator, maker<ReferencePoint>(),
       maker<PointElement>(), typeid(ReferencePointProxy), chainOf<ReferencePointProxy, ElementProxy>(),
       accessor<ReferencePointProxy, ReferencePoint,
                &ReferencePointProxy::getNativeObjectAsReferencePoint>()},
      {"ReferencePointProxy::getPointElem", ReferencePointProxy_ReferencePoint_Creator,
       maker<ReferencePoint>(), maker<PointElement>(), typeid(ReferencePointProxy),
       chainOf<ReferencePointProxy, ElementProxy>(),
       accessor<ReferencePointProxy, ReferencePoint, &ReferencePointProxy::getPointElem>()},
      {"SpatialElementCalculationLocationProxy",
       SpatialElementCalculationLocationProxy_SpatialElementCalculationLocation_Creator,
       maker<SpatialElementCalculationLocation>(), maker<ProjectInfo>(),
       typeid(SpatialElementCalculationLocationProxy),
       chainOf<SpatialElementCalculationLocationProxy, ElementProxy>(),
       accessor<
           SpatialElementCalculationLocationProxy, SpatialElementCalculationLocation,
           &SpatialElementCalculationLocationProxy::getNativeObjectAsSpatialElementCalculationLocation>()},
      {"SpatialElementCalculationPointProxy",
       SpatialElementCalculationPointProxy_SpatialElementCalculationPoint_Creator,
       maker<SpatialElementCalculationPoint>(), maker<SpatialElementFromToCalculationPoints>(),
       typeid(SpatialElementCalculationPointProxy),
       chainOf<SpatialElementCalculationPointProxy, SpatialElementCalculationLocationProxy, ElementProxy>(),
       accessor<SpatialElementCalculationPointProxy, SpatialElementCalculationPoint,
                &SpatialElementCalculationPointProxy::getNativeObjectAsSpatialElementCalculationPoint>()},
      {"SpatialElementFromToCalculationPointsProxy",
       SpatialElementFromToCalculationPointsProxy_SpatialElementFromToCalculationPoints_Creator,
       maker<SpatialElementFromToCalculationPoints>(), maker<SpatialElementCalculationPoint>(),
       typeid(SpatialElementFromToCalculationPointsProxy),
       chainOf<SpatialElementFromToCalculationPointsProxy, SpatialElementCalculationLocationProxy,
               ElementProxy>(),
       accessor<SpatialElementFromToCalculationPointsProxy, SpatialElementFromToCalculationPoints,
                &SpatialElementFromToCalculationPointsProxy::
                    getNativeObjectAsSpatialElementFromToCalculationPoints>()},
      {"CurveElementFilterProxy", CurveElementFilterProxy_CurveElementFilter_Creator,
       maker<CurveElementFilter>(), maker<ElementIntersectsFilter>(), typeid(CurveElementFilterProxy),
       chainOf<CurveElementFilterProxy, ElementSlowFilterProxy>(),
       accessor<CurveElementFilterProxy, CurveElementFilter,
                &CurveElementFilterProxy::getNativeObjectAsCurveElementFilter>()},
      {"ElementIntersectsFilterProxy", ElementIntersectsFilterProxy_ElementIntersectsFilter_Creator,
       maker<ElementIntersectsFilter>(), maker<CurveElementFilter>(), typeid(ElementIntersectsFilterProxy),
       chainOf<ElementIntersectsFilterProxy, ElementSlowFilterProxy>(),
       accessor<ElementIntersectsFilterProxy, ElementIntersectsFilter,
                &ElementIntersectsFilterProxy::getNativeObjectAsElementIntersectsFilter>()},
      {"ElementIntersectsElementFilterProxy",
       ElementIntersectsElementFilterProxy_ElementIntersectsElementFilter_Creator,
       maker<ElementIntersectsElementFilter>(), maker<ElementIntersectsSolidFilter>(),
       typeid(ElementIntersectsElementFilterProxy),
       chainOf<ElementIntersectsElementFilterProxy, ElementIntersectsFilterProxy, ElementSlowFilterProxy>(),
       accessor<ElementIntersectsElementFilterProxy, ElementIntersectsElementFilter,
                &ElementIntersectsElementFilterProxy::getNativeObjectAsElementIntersectsElementFilter>()},
      {"ElementIntersectsSolidFilterProxy",
       ElementIntersectsSolidFilterProxy_ElementIntersectsSolidFilter_Creator,
       maker<ElementIntersectsSolidFilter>(), maker<ElementIntersectsElementFilter>(),
       typeid(ElementIntersectsSolidFilterProxy),
       chainOf<ElementIntersectsSolidFilterProxy, ElementIntersectsFilterProxy, ElementSlowFilterProxy>(),
       accessor<ElementIntersectsSolidFilterProxy, ElementIntersectsSolidFilter,
                &ElementIntersectsSolidFilterProxy::getNativeObjectAsElementIntersectsSolidFilter>()},
  };
}

// Holds no state: each test builds its own native object, so a new row in creatorCases is enough
// to run all three tests on a new class.
class Creators : public ::testing::TestWithParam<CreatorCase> {};

// Checks both halves of a creator's work: the class of the proxy it builds and the object that
// proxy refers to.
TEST_P(Creators, BuildTheirClassWhoseAccessorReturnsTheObject) {
  const CreatorCase& c = GetParam();
  // Declared before the proxy, so it is destroyed after it, and the proxy's handle is gone by the
  // time the native object is deleted.
  auto native = c.make();
  // The flag is false because the unique_ptr stays the owner; passing true would name a second
  // owner for the same object.
  clr::Ref<clr::Object> made = c.creator(native.get(), false);
  // Stops the test here on an empty handle, since the next line dereferences it.
  ASSERT_TRUE(made);
  EXPECT_EQ(std::type_index(testkit::typeOf(*made.get())), c.type);
  // Compares addresses, so a proxy holding a copy or another object of the right class would fail.
  EXPECT_EQ(c.access(made), native.get());
}

// Needs no native object, as only the type descriptions are compared.
TEST_P(Creators, NameTheirBasesForTheTypeChain) {
  const TypeChain chain = GetParam().chain();
  // Compares neighbours, so a chain of three gives two checks: BlendProxy against
  // GenericFormProxy, then GenericFormProxy against CombinableElementProxy. Writing i + 1 < size()
  // instead of i < size() - 1 keeps the unsigned arithmetic from wrapping on an empty chain. The
  // base of the last entry is not checked.
  for (size_t i = 0; i + 1 < chain.size(); ++i)
    EXPECT_EQ(chain[i]->get_BaseType(), chain[i + 1]) << utf8(chain[i]->get_FullName());
}

// The class test lies in the accessor and not in the creator, so a mismatched object has to
// survive creation and be refused only on access.
TEST_P(Creators, AccessorAnswersNullForAnObjectOfAnotherClass) {
  const CreatorCase& c = GetParam();
  auto sibling = c.makeSibling();
  clr::Ref<clr::Object> made = c.creator(sibling.get(), false);
  // A proxy is expected even for the wrong class; a creator that began to test classes would fail
  // here.
  ASSERT_TRUE(made);
  EXPECT_EQ(c.access(made), nullptr);
}

// The generator turns each row into a test name. GoogleTest accepts only letters, digits and
// underscores there, and wants the names distinct.
INSTANTIATE_TEST_SUITE_P(Registered, Creators, ::testing::ValuesIn(creatorCases()), [](const auto& info) {
  std::string n = info.param.name;
  // Works on a copy of the name. "SweptBlendProxy::getSweptBlendElem" turns into
  // "SweptBlendProxy__getSweptBlendElem", which stays distinct from the plain "SweptBlendProxy"
  // row.
  for (char& ch : n)
    if (ch == ':') ch = '_';
  return n;
});

// The curve proxies have no rows in creatorCases, so their base classes are checked here from a
// list of direct pairs.
TEST(CurveProxies, NameTheirBasesForTheTypeChain) {
  using namespace DB;
  // Each pair is a class and its immediate base. ModelLineProxy, for example, must name
  // ModelCurveProxy and not CurveElementProxy, which is one step further up. The last two classes
  // are no elements and sit directly under clr::Object.
  const std::vector<std::pair<clr::Ref<clr::Type>, clr::Ref<clr::Type>>> bases = {
      {clr::typeOf<CurveElementProxy>(), clr::typeOf<ElementProxy>()},
      {clr::typeOf<Structure::AreaReinforcementCurveProxy>(), clr::typeOf<CurveElementProxy>()},
      {clr::typeOf<CurveByPointsProxy>(), clr::typeOf<CurveElementProxy>()},
      {clr::typeOf<SymbolicCurveProxy>(), clr::typeOf<CurveElementProxy>()},
      {clr::typeOf<DetailCurveProxy>(), clr::typeOf<CurveElementProxy>()},
      {clr::typeOf<ModelCurveProxy>(), clr::typeOf<CurveElementProxy>()},
      {clr::typeOf<DetailLineProxy>(), clr::typeOf<DetailCurveProxy>()},
      {clr::typeOf<DetailArcProxy>(), clr::typeOf<DetailCurveProxy>()},
      {clr::typeOf<DetailEllipseProxy>(), clr::typeOf<DetailCurveProxy>()},
      {clr::typeOf<DetailNurbSplineProxy>(), clr::typeOf<DetailCurveProxy>()},
      {clr::typeOf<ModelLineProxy>(), clr::typeOf<ModelCurveProxy>()},
      {clr::typeOf<ModelArcProxy>(), clr::typeOf<ModelCurveProxy>()},
      {clr::typeOf<ModelEllipseProxy>(), clr::typeOf<ModelCurveProxy>()},
      {clr::typeOf<ModelHermiteSplineProxy>(), clr::typeOf<ModelCurveProxy>()},
      {clr::typeOf<ModelNurbSplineProxy>(), clr::typeOf<ModelCurveProxy>()},
      {clr::typeOf<Electrical::AreaBasedLoadBoundaryLineDataProxy>(), clr::typeOf<clr::Object>()},
      {clr::typeOf<PointLocationOnCurveProxy>(), clr::typeOf<clr::Object>()},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run reports all wrong pairs, each with
  // the full name of its class.
  for (const auto& [type, base] : bases) EXPECT_EQ(type->get_BaseType(), base) << utf8(type->get_FullName());
}

// Both constructor forms of the element proxies hand the element to the base.
TEST(ElementProxies, BothConstructorsHandTheElementToTheBase) {
  using namespace DB;
  // These natives live on the stack, so the test relies on an element proxy not deleting its
  // element, even in the case below where true is passed.
  CurveElem curve(CurveElementType::ModelCurve, std::make_unique<GLine>());
  BlendElem blend;
  InsertableObj insertable;
  SpatialElementCalculationPoint point;
  // The proxy is a temporary that lasts until the end of the statement, long enough for the
  // accessor's answer to be compared.
  EXPECT_EQ(clr::gcnew<ModelLineProxy>(&curve, true)->getNativeObjectAsElement(), &curve);
  EXPECT_EQ(clr::gcnew<ModelLineProxy>(&curve)->getNativeObjectAsCurveElem(), &curve);
  EXPECT_EQ(clr::gcnew<Structure::AreaReinforcementCurveProxy>(&curve)->getNativeObjectAsCurveElem(), &curve);
  EXPECT_EQ(clr::gcnew<DetailCurveProxy>(&curve, false)->getNativeObjectAsCurveElem(), &curve);
  auto blendProxy = clr::gcnew<BlendProxy>(&blend);
  EXPECT_EQ(blendProxy->getNativeObjectAsBlendElem(), &blend);
  // The same proxy is asked through its base's accessor too, which shows that the pointer passed
  // to the derived constructor arrived in the base.
  EXPECT_EQ(blendProxy->getNativeObjectAsGenSweep(), &blend);
  EXPECT_EQ(clr::gcnew<InsertableObjectProxy>(&insertable)->getNativeObjectAsElementType(), &insertable);
  auto pointProxy = clr::gcnew<SpatialElementCalculationPointProxy>(&point);
  // The base class's accessor and the class's own one must both lead to the same point.
  EXPECT_EQ(pointProxy->getNativeObjectAsSpatialElementCalculationLocation(), &point);
  EXPECT_EQ(pointProxy->getNativeObjectAsSpatialElementCalculationPoint(), &point);
}

// A proxy of an element must notice the deletion and throw, instead of handing out a dangling
// pointer.
TEST(ElementProxies, AccessorsFailOnceTheElementIsDeleted) {
  auto curve = std::make_unique<CurveElem>(CurveElementType::ModelCurve, std::make_unique<GLine>());
  // Built as borrowing, so that the test itself can delete the curve while the proxy is still
  // alive.
  auto proxy = DB::CurveElem_CurveElement_CustomCreator(curve.get(), false).as<DB::CurveElementProxy>();
  ASSERT_TRUE(proxy);
  curve.reset();
  EXPECT_THROW(proxy->getNativeObjectAsCurveElem(), InvalidObjectExceptionProxy);
}

// ---------------------------------------------------------------------------------------------
// Filters: the slow-filter base holds the filter and releases it when it owns it.

template <class F>
class Counted : public F {
 public:
  // Counting in constructor and destructor makes a deletion visible from outside. F needs a
  // default constructor, and its destructor must be virtual, as the override below demands; that
  // is also why a delete through a base pointer still lowers the count.
  Counted() { ++s_live; }
  ~Counted() override { --s_live; }
  // Each F has a counter of its own, shared by all tests that use the same F. A test must
  // therefore bring it back to zero, or the opening check of expectOwnershipForwarded fails later.
  static inline int s_live = 0;
};

// Runs three lifetimes in turn: owned by flag, borrowed by flag, and the one-argument form. Each
// block returns the counter to zero, which the next one depends on.
template <class Proxy, class Filter>
void expectOwnershipForwarded() {
  using C = Counted<Filter>;
  // The exact counts below have meaning only from a zero start, so the helper returns at once if
  // an earlier test left a filter alive.
  ASSERT_EQ(C::s_live, 0);
  {
    // A plain new without a smart pointer, because the proxy is the only owner from the next line
    // on.
    auto* owned = new C;
    auto proxy = clr::gcnew<Proxy>(owned, true);
    EXPECT_EQ(proxy->getNativeObjectAsElementSlowFilter(), owned);
    proxy->Dispose();
    // The filter is gone as soon as Dispose returns, without waiting for a finalizer.
    EXPECT_EQ(C::s_live, 0);
    proxy->Dispose();
    // A second disposal must do nothing; another run of the destructor would take the counter to
    // -1.
    EXPECT_EQ(C::s_live, 0);
  }
  {
    // A stack object, so its own scope ends it. The count of 1 after disposal proves that the
    // proxy left it alone, and the closing brace brings the counter back to 0.
    C borrowed;
    auto proxy = clr::gcnew<Proxy>(&borrowed, false);
    proxy->Dispose();
    EXPECT_EQ(C::s_live, 1);
  }
  {
    // The one-argument form keeps the base's own rule, which takes the filter over.
    auto proxy = clr::gcnew<Proxy>(new C);
    // Drops the last handle without disposing, which leaves the release to the finalizer; the wait
    // that follows is needed before the count can be trusted.
    proxy = {};
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(C::s_live, 0);
  }
}

// Each call uses a different filter class and so a different counter, which keeps a leak in one
// class from blurring the result of the next.
TEST(FilterProxies, ForwardTheOwnedFlagToTheBase) {
  expectOwnershipForwarded<DB::CurveElementFilterProxy, CurveElementFilter>();
  expectOwnershipForwarded<DB::ElementIntersectsFilterProxy, ElementIntersectsFilter>();
  expectOwnershipForwarded<DB::ElementIntersectsElementFilterProxy, ElementIntersectsElementFilter>();
  expectOwnershipForwarded<DB::ElementIntersectsSolidFilterProxy, ElementIntersectsSolidFilter>();
}

TEST(FilterProxies, CreatorPassesTheOwnedFlag) {
  using C = Counted<CurveElementFilter>;
  // With the flag lost on the way, the proxy would only borrow the filter and the count would stay
  // at 1 after disposal.
  auto proxy = DB::CurveElementFilterProxy_CurveElementFilter_Creator(new C, true);
  proxy.as<DB::CurveElementFilterProxy>()->Dispose();
  EXPECT_EQ(C::s_live, 0);
}

// These constructors receive a curve type instead of a filter and build the native filter
// themselves, so the type, the inversion and the ownership all have to be checked.
TEST(CurveElementFilterProxy, PublicConstructorsBuildAnOwnedFilterOfTheType) {
  using DB::CurveElementTypeProxy;
  // Without a second argument the filter is not inverted; the next proxy passes true and must come
  // out inverted.
  auto one = clr::gcnew<DB::CurveElementFilterProxy>(CurveElementTypeProxy::Insulation);
  auto two = clr::gcnew<DB::CurveElementFilterProxy>(CurveElementTypeProxy::AreaBasedLoadBoundary, true);
  ASSERT_TRUE(one->getNativeObjectAsCurveElementFilter());
  // The native filter stores the type as a number: Insulation must arrive as 10, and
  // AreaBasedLoadBoundary below as 12.
  EXPECT_EQ(one->getNativeObjectAsCurveElementFilter()->getCurveElementType(), 10);
  EXPECT_FALSE(one->getNativeObjectAsCurveElementFilter()->isInverted());
  EXPECT_EQ(two->getNativeObjectAsCurveElementFilter()->getCurveElementType(), 12);
  EXPECT_TRUE(two->getNativeObjectAsCurveElementFilter()->isInverted());
  // Owned: disposal releases it, after which the base reports the proxy disposed.
  one->Dispose();
  EXPECT_THROW(one->getNativeObjectAsCurveElementFilter(), InvalidObjectExceptionProxy);
  two->Dispose();
}

// ---------------------------------------------------------------------------------------------
// Weak-or-owned proxies.

struct AreaBasedLoad {
  using Proxy = DB::Electrical::AreaBasedLoadBoundaryLineDataProxy;
  using Native = AreaBasedLoadBoundaryLineDataAccessor;
  // The source file that a failure of the constructor must name; moving the constructor to another
  // file means changing this too.
  static constexpr const char* kUnit = "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.cpp";
  static constexpr const char* kConstructor =
      "Quandrel::Zarpo::Proxy::DB::Electrical::AreaBasedLoadBoundaryLineDataProxy::"
      "AreaBasedLoadBoundaryLineDataProxy";
  // Gives the differently named accessors of both kinds one name, so that the typed tests can call
  // either.
  static Native* access(Proxy& p) { return p.getNativeObjectAsAreaBasedLoadBoundaryLineDataAccessor(); }
};
struct LocationOnCurve {
  using Proxy = DB::PointLocationOnCurveProxy;
  using Native = PointLocationOnCurve;
  // Compared as a whole string with the file named in the exception, so the spelling has to match
  // exactly.
  static constexpr const char* kUnit = "gensrc/elements/APIPointLocationOnCurveProxy.cpp";
  static constexpr const char* kConstructor =
      "Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy::PointLocationOnCurveProxy";
  static Native* access(Proxy& p) { return p.getNativeObjectAsPointLocationOnCurve(); }
};

// V is one of the two description structs above, supplying the proxy, the native class, the
// accessor and the names expected in failures. The fixture adds a leak check around each test.
template <class V>
class WeakOrOwned : public ::testing::Test {
 protected:
  using Proxy = typename V::Proxy;
  using Native = typename V::Native;
  void SetUp() override {
    // The application must exist before a proxy is finalized, since it holds the hospice that
    // receives owned objects from finalizers.
    m_app = ZarpoApplication::create(16);
    // Taken as a baseline, so that the tests compare differences and do not depend on how many
    // objects were alive before.
    m_live = Native::liveCount();
  }
  void TearDown() override {
    // The order matters: finalizers first, while the hospice can still take objects in, then the
    // application, which releases what the hospice holds, and only then the count.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
    // Any object that a test leaked or that was released twice shows up as a difference from the
    // baseline.
    EXPECT_EQ(Native::liveCount(), m_live);
  }
  std::unique_ptr<ZarpoApplication> m_app;
  int32_t m_live = 0;
};

using WeakOrOwnedKinds = ::testing::Types<AreaBasedLoad, LocationOnCurve>;
// Every typed test below is run once for each of the two kinds.
TYPED_TEST_SUITE(WeakOrOwned, WeakOrOwnedKinds);

// A null object must be refused by both values of the flag and by the one-argument form, each time
// with the same argument name, function and file.
TYPED_TEST(WeakOrOwned, NullObjectFailsNamingTheConstructor) {
  using Proxy = typename TypeParam::Proxy;
  using Native = typename TypeParam::Native;
  // Form 0 is owned, form 1 borrowed and form 2 leaves the flag out.
  for (int form = 0; form < 3; ++form) {
    try {
      if (form == 0) clr::gcnew<Proxy>(static_cast<Native*>(nullptr), true);
      if (form == 1) clr::gcnew<Proxy>(static_cast<Native*>(nullptr), false);
      if (form == 2) clr::gcnew<Proxy>(static_cast<Native*>(nullptr));
      // Reached only if no exception was thrown; it records the failure and lets the remaining
      // forms run.
      ADD_FAILURE() << "form " << form << " accepted null";
    } catch (const ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      // Guards the two lines after it, which dereference the function id.
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), TypeParam::kConstructor);
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), TypeParam::kUnit);
    }
  }
}

// Disposal has to delete the object immediately, and only once, and the proxy must stay usable
// enough to report that it is disposed.
TYPED_TEST(WeakOrOwned, OwnedObjectIsReleasedOnceByDisposal) {
  using Proxy = typename TypeParam::Proxy;
  using Native = typename TypeParam::Native;
  auto* native = new Native;
  auto proxy = clr::gcnew<Proxy>(native, true);
  EXPECT_EQ(TypeParam::access(*proxy), native);
  EXPECT_TRUE(Proxy::get_IsValidObject(proxy));
  proxy->Dispose();
  // The inherited member needs this-> because the base class depends on the template parameter and
  // is not searched otherwise.
  EXPECT_EQ(Native::liveCount(), this->m_live);
  proxy->Dispose();
  EXPECT_EQ(Native::liveCount(), this->m_live);
  // Asking about validity after disposal answers false and does not throw, unlike the accessor
  // below.
  EXPECT_FALSE(Proxy::get_IsValidObject(proxy));
  try {
    TypeParam::access(*proxy);
    ADD_FAILURE() << "a disposed proxy gave its object";
  } catch (const InvalidObjectExceptionProxy& e) {
    // The message tells a disposed proxy from one whose native object was deleted, which has a
    // message of its own.
    EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  }
}

// Unlike Dispose, a finalizer does not delete the object itself but passes it to the application's
// hospice.
TYPED_TEST(WeakOrOwned, OwnedObjectOfAFinalizedProxyGoesToTheHospiceOnce) {
  using Proxy = typename TypeParam::Proxy;
  using Native = typename TypeParam::Native;
  // The handle is dropped at the end of the statement with no call to Dispose, so only the
  // finalizer can deal with the object.
  clr::gcnew<Proxy>(new Native, true);
  clr::GC::WaitForPendingFinalizers();
  // The hospice keeps it until the application ends; TearDown checks that it is gone then.
  EXPECT_EQ(this->m_app->getDiscardedObjectsHospice().getLiveEntryCount(), 1);
}

// Runs through both ways a proxy can lose its object, first the native deletion and then its own
// disposal, and checks that each gives its own message.
TYPED_TEST(WeakOrOwned, BorrowingProxyWatchesTheObject) {
  using Proxy = typename TypeParam::Proxy;
  using Native = typename TypeParam::Native;
  // The one-argument form must borrow exactly as an explicit false does. This is the opposite of
  // the filter proxies, whose one-argument form takes ownership.
  for (bool oneArgument : {false, true}) {
    auto native = std::make_unique<Native>();
    auto proxy = oneArgument ? clr::gcnew<Proxy>(native.get()) : clr::gcnew<Proxy>(native.get(), false);
    EXPECT_EQ(TypeParam::access(*proxy), native.get());
    // The test deletes the object behind the proxy's back; the proxy has to find out by itself.
    native.reset();
    EXPECT_FALSE(Proxy::get_IsValidObject(proxy));
    try {
      TypeParam::access(*proxy);
      ADD_FAILURE() << "a proxy gave a deleted object";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
    }
    proxy->Dispose();
    // Both causes now apply, as the object is deleted and the proxy disposed, and the proxy's own
    // disposal takes precedence in the message.
    try {
      TypeParam::access(*proxy);
      ADD_FAILURE() << "a disposed proxy gave an object";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
    }
  }
}

TEST(PointLocationOnCurveProxy, CreatorBuildsTheProxyWithTheOwnedFlag) {
  // This test has no fixture, so it takes its own baseline.
  const int32_t live = PointLocationOnCurve::liveCount();
  auto made =
      DB::PointLocationOnCurveProxy_PointLocationOnCurve_Creator(new PointLocationOnCurve(1, 0.5, 0), true);
  auto proxy = made.as<DB::PointLocationOnCurveProxy>();
  ASSERT_TRUE(proxy);
  // Reading back the 0.5 given to the constructor shows that the object came through the creator's
  // untyped pointer intact.
  EXPECT_DOUBLE_EQ(proxy->getNativeObjectAsPointLocationOnCurve()->getValue(), 0.5);
  proxy->Dispose();
  // Back at the baseline only if the creator passed true on; a borrowing proxy would have left the
  // point alive.
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live);
}

}  // namespace
