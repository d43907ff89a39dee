// The datum, sketch and boundary proxies: element proxies over the document's elements, and the
// weak-or-owned proxies that own or watch their native objects.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <clr/GC.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectProxy.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIBoundaryValidationProxy.h"
#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"
#include "gensrc/elements/APIGridAttributesProxy.h"
#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelAttributesProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "gensrc/elements/APIPath3dProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APISketchEditScopeProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISketchProxy.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::APIObjectProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;

using Creator = clr::Ref<clr::Object> (*)(void* native, bool owned);

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

using testkit::utf8;

// "A::B::C" as the managed type's full name "A.B.C".
std::string managedName(std::string qualified) {
  // The search resumes at the dot just written, so text already converted is not scanned again.
  // "A::B::C" is hit at 1 and becomes "A.B::C", is hit again at 3 and becomes "A.B.C", and the
  // next find returns npos. A name without "::" comes back as it went in.
  for (size_t at = qualified.find("::"); at != std::string::npos; at = qualified.find("::", at))
    qualified.replace(at, 2, ".");
  return qualified;
}

// ---------------------------------------------------------------------------------------------
// Element proxies: the base proxy holds the element; each class only casts what it holds.

struct ElementRow {
  // Doubles as the suffix of the generated test name, so it has to be unique in the table and made
  // of characters GoogleTest accepts there.
  std::string name;
  Creator create;
  // The document creates and keeps the element; the test receives a plain pointer and must not
  // delete it.
  Element* (*make)(ADocument&);
  // Through the (object, owned) and the (object) constructors.
  clr::Ref<clr::Object> (*construct)(Element*, bool owned);
  clr::Ref<clr::Object> (*constructBorrowing)(Element*);
  bool (*isRowProxy)(const clr::Ref<clr::Object>&);
  bool (*baseChainIsRight)();
  std::string fullName;
  std::string proxyClass;
  // Dereferences the result of the cast to the row's proxy class, so check isRowProxy first when
  // the object's type is itself in question.
  Element* (*access)(const clr::Ref<clr::Object>&);
  void (*dispose)(const clr::Ref<clr::Object>&);
};

// Erases the proxy and native types so that one set of tests can run over unrelated classes. The
// lambdas capture nothing, which lets them convert to the plain function pointers of ElementRow;
// whatever a row needs must therefore come in as a template argument, as the accessor does through
// Access.
template <class Proxy, class Native, class ExpectedBase, auto Access>
ElementRow elementRow(std::string name, Creator create) {
  return ElementRow{
      std::move(name),
      create,
      [](ADocument& doc) -> Element* { return doc.create<Native>(); },
      [](Element* e, bool owned) -> clr::Ref<clr::Object> {
        // The downcast is unchecked: hand a row only an element that its own make produced.
        return clr::gcnew<Proxy>(static_cast<Native*>(e), owned);
      },
      [](Element* e) -> clr::Ref<clr::Object> { return clr::gcnew<Proxy>(static_cast<Native*>(e)); },
      [](const clr::Ref<clr::Object>& o) { return static_cast<bool>(o.as<Proxy>()); },
      [] {
        // The reflected base must be the direct one, while is_base_of accepts ElementProxy at any
        // depth. For LevelProxy the first half demands DatumPlaneProxy and the second is met
        // further up the chain.
        return clr::typeOf<Proxy>()->get_BaseType() == clr::typeOf<ExpectedBase>() &&
               std::is_base_of_v<ElementProxy, Proxy>;
      },
      utf8(clr::typeOf<Proxy>()->get_FullName()),
      std::string(Proxy::kClass.view()),
      [](const clr::Ref<clr::Object>& o) -> Element* { return (o.as<Proxy>().get()->*Access)(); },
      [](const clr::Ref<clr::Object>& o) { o.as<Proxy>()->Dispose(); },
  };
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const ElementRow& r, std::ostream* os) {
  *os << r.name;
}

// Pastes the names together: ELEMENT(LevelProxy, Level, DatumPlaneProxy) takes
// &LevelProxy::getNativeObjectAsLevel and &LevelProxy_Level_Creator. N must be spelled as it
// stands in both of those names, or the row does not compile.
#define ELEMENT(P, N, B) elementRow<P, N, B, &P::getNativeObjectAs##N>(#P, &P##_##N##_Creator)

// Built during static initialisation, so the clr::typeOf and kClass reads in elementRow run before
// the tests start.
const std::vector<ElementRow> kElementRows = {
    ELEMENT(DatumPlaneProxy, DatumPlane, ElementProxy),
    ELEMENT(LevelProxy, Level, DatumPlaneProxy),
    ELEMENT(GridProxy, Grid, DatumPlaneProxy),
    ELEMENT(MultiSegmentGridProxy, GridChain, ElementProxy),
    ELEMENT(LineAndTextAttrSymbolProxy, LineAndTextAttrSymbol, ElementTypeProxy),
    ELEMENT(GridTypeProxy, GridAttributes, LineAndTextAttrSymbolProxy),
    ELEMENT(LevelTypeProxy, LevelAttributes, LineAndTextAttrSymbolProxy),
    ELEMENT(ReferencePlaneProxy, RefPlane, DatumPlaneProxy),
    ELEMENT(SketchPlaneProxy, SketchPlane, ElementProxy),
    ELEMENT(SketchProxy, Sketch, SketchBaseProxy),
    ELEMENT(Path3dProxy, Path3d, SketchBaseProxy),
    ELEMENT(FaceSplitterProxy, FaceSplitter, ElementProxy),
};

class ElementProxyTest : public ::testing::TestWithParam<ElementRow> {
 protected:
  // GoogleTest builds a new fixture for each test and row, so an element deleted in one test
  // cannot affect another.
  ADocument m_doc;
};

TEST_P(ElementProxyTest, CreatorBuildsTheClassOverTheElement) {
  const ElementRow& r = GetParam();
  Element* element = r.make(m_doc);
  for (bool owned : {false, true}) {
    clr::Ref<clr::Object> proxy = r.create(element, owned);
    // Has to be an ASSERT: after a failed cast the access on the next line would go through a null
    // proxy.
    ASSERT_TRUE(r.isRowProxy(proxy));
    EXPECT_EQ(r.access(proxy), element);
  }
  EXPECT_TRUE(r.baseChainIsRight());
  // Ties two separate spellings of the class together: the "::" name in kClass and the dotted name
  // that reflection reports.
  EXPECT_EQ(r.fullName, managedName(r.proxyClass));
}

TEST_P(ElementProxyTest, BothConstructorsHandTheElementToTheBase) {
  const ElementRow& r = GetParam();
  Element* element = r.make(m_doc);
  for (const clr::Ref<clr::Object>& proxy :
       {r.construct(element, true), r.construct(element, false), r.constructBorrowing(element)}) {
    EXPECT_EQ(r.access(proxy), element);
    // The same element must come back through the base's accessor too, which shows that the
    // derived constructors passed it on and kept no different pointer of their own.
    EXPECT_EQ(proxy.as<ElementProxy>()->getNativeObjectAsElement(), element);
  }
}

// The disposal chain reaches the base, which borrows: the document keeps the element.
TEST_P(ElementProxyTest, DisposalReleasesNothingOfTheDocuments) {
  const ElementRow& r = GetParam();
  Element* element = r.make(m_doc);
  // Read up front so that the lookups below go by id and do not have to read through the element
  // pointer, which would dangle if a proxy had deleted it.
  const ElementId id = element->getId();
  clr::Ref<clr::Object> proxy = r.create(element, true);
  r.dispose(proxy);
  // A second Dispose must be harmless, even on a proxy created with owned set to true.
  r.dispose(proxy);
  EXPECT_EQ(m_doc.getElement(id), element);
  clr::Ref<clr::Object> dropped = r.create(element, true);
  // Drops the sole reference without Dispose, so this proxy goes the finalizer's way. The wait
  // that follows is needed before the document is checked, or a wrong deletion might not have
  // happened yet.
  dropped = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(m_doc.getElement(id), element);
}

TEST_P(ElementProxyTest, AccessorFailsOnceTheElementIsDeleted) {
  const ElementRow& r = GetParam();
  Element* element = r.make(m_doc);
  clr::Ref<clr::Object> proxy = r.create(element, false);
  // The id is read before the deletion, and the element pointer is not used again afterwards; just
  // the proxy is asked.
  ASSERT_TRUE(m_doc.deleteElement(element->getId()));
  EXPECT_THROW(r.access(proxy), InvalidObjectExceptionProxy);
}

// A full test name reads Datums/ElementProxyTest.AccessorFailsOnceTheElementIsDeleted/LevelProxy,
// which is the form to use in a test filter.
INSTANTIATE_TEST_SUITE_P(Datums, ElementProxyTest, ::testing::ValuesIn(kElementRows),
                         [](const auto& info) { return info.param.name; });

// The filled-region type and its like reach their class by casting the symbol accessor.
TEST(LineAndTextAttrSymbolProxyTest, SymbolAccessorAgreesWithTheSubclassAccessors) {
  ADocument doc;
  GridAttributes* grid = doc.create<GridAttributes>();
  LevelAttributes* level = doc.create<LevelAttributes>();
  auto gridType = clr::gcnew<GridTypeProxy>(grid);
  auto levelType = clr::gcnew<LevelTypeProxy>(level, false);
  EXPECT_EQ(gridType->getAttrSymbol(), grid);
  EXPECT_EQ(gridType->getNativeObjectAsLineAndTextAttrSymbol(), grid);
  EXPECT_EQ(levelType->getNativeObjectAsLineAndTextAttrSymbol(), level);
  // The symbol accessor promises no more than the common base class. Grid and level attributes are
  // siblings below it, so a checked downcast to the wrong one gives null.
  EXPECT_EQ(corebrix::downcast<LevelAttributes*>(gridType->getNativeObjectAsLineAndTextAttrSymbol()),
            nullptr);
}

// ---------------------------------------------------------------------------------------------
// The sketch edit scope: the edit-scope base owns or borrows as it is told.

class CountedSketchEditScope : public SketchEditScope {
 public:
  // Atomic, so the count stays right even if a finalizer on another thread runs the destructor.
  static inline std::atomic<int> s_live{0};
  CountedSketchEditScope() { ++s_live; }
  // The override compiles just as long as the base destructor is virtual, and that is what brings
  // a deletion through a SketchEditScope pointer here to be counted.
  ~CountedSketchEditScope() override { --s_live; }
};

TEST(SketchEditScopeProxyTest, TheOwnedFlagReachesTheEditScopeBase) {
  const int before = CountedSketchEditScope::s_live;
  auto* borrowed = new CountedSketchEditScope();
  auto* owned = new CountedSketchEditScope();
  auto* ownedByDefault = new CountedSketchEditScope();
  {
    clr::Ref<clr::Object> borrowing = SketchEditScopeProxy_SketchEditScope_Creator(borrowed, false);
    clr::Ref<clr::Object> owning = SketchEditScopeProxy_SketchEditScope_Creator(owned, true);
    // With no flag given this proxy takes ownership, unlike the one-argument constructors of the
    // weak-or-owned proxies below, which borrow.
    auto single = clr::gcnew<SketchEditScopeProxy>(ownedByDefault);
    ASSERT_TRUE(borrowing.as<SketchEditScopeProxy>());
    EXPECT_EQ(clr::typeOf<SketchEditScopeProxy>()->get_BaseType(), clr::typeOf<EditScopeProxy>());
    EXPECT_EQ(borrowing.as<SketchEditScopeProxy>()->getNativeObjectAsSketchEditScope(), borrowed);
    EXPECT_EQ(owning.as<SketchEditScopeProxy>()->getNativeObjectAsSketchEditScope(), owned);
    EXPECT_EQ(single->getNativeObjectAsSketchEditScope(), ownedByDefault);

    borrowing.as<SketchEditScopeProxy>()->Dispose();
    owning.as<SketchEditScopeProxy>()->Dispose();
    single->Dispose();
    // Starting from 0, the three scopes bring the count to 3, and disposing the owning and the
    // default proxy brings it down to 1.
    EXPECT_EQ(CountedSketchEditScope::s_live, before + 1) << "only the borrowed scope is left";
  }
  // The references went out of scope with the block. The finalizers must not delete again what
  // Dispose already deleted, or the count would drop below before + 1.
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(CountedSketchEditScope::s_live, before + 1);
  delete borrowed;
  EXPECT_EQ(CountedSketchEditScope::s_live, before);
}

// ---------------------------------------------------------------------------------------------
// Weak-or-owned proxies.

struct WeakRow {
  std::string name;
  std::string constructor;  // qualified name of the constructor
  std::string unit;
  // Returns a new object that belongs to the test until an owning proxy takes it over; otherwise
  // it must go back through destroy.
  void* (*make)();
  void (*destroy)(void*);
  int32_t (*live)();
  clr::Ref<clr::Object> (*construct)(void*, bool owned);
  clr::Ref<clr::Object> (*constructBorrowing)(void*);
  bool (*baseTypeIsRight)();
  void* (*access)(const clr::Ref<clr::Object>&);
  bool (*isValid)(const clr::Ref<clr::Object>&);
  void (*dispose)(const clr::Ref<clr::Object>&);
};

// The native objects travel as void*, so make, destroy and the constructors must all cast to and
// from exactly Native. The accessor's result is compared with make's pointer as void* too, which
// relies on both starting from the same pointer type.
template <class Proxy, class Native, class ExpectedBase, auto Access>
WeakRow weakRow(std::string name, std::string unit) {
  std::string cls(Proxy::kClass.view());
  return WeakRow{
      std::move(name),
      cls + "::" + cls.substr(cls.rfind("::") + 2),
      "gensrc/elements/" + unit,
      [] { return static_cast<void*>(new Native()); },
      [](void* p) { delete static_cast<Native*>(p); },
      [] { return Native::liveCount(); },
      [](void* p, bool owned) -> clr::Ref<clr::Object> {
        // A null void* stays null through the cast, so the null test reaches the proxy's own
        // check.
        return clr::gcnew<Proxy>(static_cast<Native*>(p), owned);
      },
      [](void* p) -> clr::Ref<clr::Object> { return clr::gcnew<Proxy>(static_cast<Native*>(p)); },
      [] { return clr::typeOf<Proxy>()->get_BaseType() == clr::typeOf<ExpectedBase>(); },
      [](const clr::Ref<clr::Object>& o) -> void* { return (o.as<Proxy>().get()->*Access)(); },
      [](const clr::Ref<clr::Object>& o) { return Proxy::get_IsValidObject(o.as<Proxy>()); },
      [](const clr::Ref<clr::Object>& o) { o.as<Proxy>()->Dispose(); },
  };
}

void PrintTo(const WeakRow& r, std::ostream* os) {
  *os << r.name;
}

// UNIT is the bare file name, which weakRow prefixes with the directory. It must name the source
// file that the constructor reports in its null failure, so moving a class to another file means
// changing its row.
#define WEAK(P, N, B, UNIT) weakRow<P, N, B, &P::getNativeObjectAs##N>(#P, UNIT)

const std::vector<WeakRow> kWeakRows = {
    WEAK(LevelAssociationDataProxy, LevelAssociationCell, clr::Object, "APILevelAssociationCellProxy.cpp"),
    WEAK(LeaderProxy, Leader, APIObjectProxy, "APILeaderProxy.cpp"),
    WEAK(BoundaryValidationProxy, BoundaryValidation, clr::Object, "APIBoundaryValidationProxy.cpp"),
    WEAK(ValidateCurveLoopsOptionsProxy, ValidateCurveLoopsOptions, clr::Object,
         "APIBoundaryValidationProxy.cpp"),
};

class WeakOrOwnedTest : public ::testing::TestWithParam<WeakRow> {
 protected:
  void TearDown() override {
    // A finalizer may be between reading the application and entering its hospice.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }

  // Checks the message as well as the type, because the same exception covers two states:
  // kManagedObjectFailure for a disposed proxy and kNativeObjectFailure for a live proxy whose
  // object was deleted elsewhere.
  static void expectAccessFails(const WeakRow& r, const clr::Ref<clr::Object>& proxy,
                                const std::string& message) {
    try {
      r.access(proxy);
      ADD_FAILURE() << "the accessor reached an object";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), message);
    }
  }

  // Stays null except in the hospice test, which creates it; for the others the reset in TearDown
  // does nothing.
  std::unique_ptr<ZarpoApplication> m_app;
};

TEST_P(WeakOrOwnedTest, OwningProxyDeletesItsObjectOnceAtDisposal) {
  const WeakRow& r = GetParam();
  EXPECT_TRUE(r.baseTypeIsRight());
  const int32_t before = r.live();
  void* native = r.make();
  clr::Ref<clr::Object> proxy = r.construct(native, true);
  EXPECT_TRUE(r.isValid(proxy));
  EXPECT_EQ(r.access(proxy), native);

  r.dispose(proxy);
  EXPECT_EQ(r.live(), before) << "deleted at once";
  EXPECT_FALSE(r.isValid(proxy));
  expectAccessFails(r, proxy, kManagedObjectFailure);
  // Neither the second Dispose nor the finalizer may delete again; a second deletion would take
  // the count below its starting value.
  r.dispose(proxy);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before);
}

TEST_P(WeakOrOwnedTest, BorrowingProxyFollowsTheWatchedObject) {
  const WeakRow& r = GetParam();
  const int32_t before = r.live();
  void* native = r.make();
  clr::Ref<clr::Object> watching = r.construct(native, false);
  clr::Ref<clr::Object> single = r.constructBorrowing(native);
  for (const auto& proxy : {watching, single}) {
    EXPECT_TRUE(r.isValid(proxy));
    EXPECT_EQ(r.access(proxy), native);
  }

  r.destroy(native);
  for (const auto& proxy : {watching, single}) {
    EXPECT_FALSE(r.isValid(proxy));
    expectAccessFails(r, proxy, kNativeObjectFailure);
  }
  r.dispose(watching);
  // The object is gone and the proxy is disposed, and the disposed state is the one reported: the
  // message changes from the native failure to the managed one.
  expectAccessFails(r, watching, kManagedObjectFailure);
  EXPECT_EQ(r.live(), before);
}

TEST_P(WeakOrOwnedTest, DisposingABorrowingProxyLeavesTheObject) {
  const WeakRow& r = GetParam();
  const int32_t before = r.live();
  void* native = r.make();
  clr::Ref<clr::Object> proxy = r.construct(native, false);
  r.dispose(proxy);
  // A disposed proxy is invalid even though its object is still alive.
  EXPECT_FALSE(r.isValid(proxy));
  expectAccessFails(r, proxy, kManagedObjectFailure);
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(r.live(), before + 1);
  r.destroy(native);
}

TEST_P(WeakOrOwnedTest, NullObjectFailsNamingObjectAndTheConstructor) {
  const WeakRow& r = GetParam();
  auto expectNullFailure = [&](auto&& construct) {
    try {
      construct();
      ADD_FAILURE() << "a proxy was made over null";
    } catch (const ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      // Guards the two dereferences below. A failure here returns from the lambda alone, so the
      // remaining constructor cases still run.
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), r.constructor);
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), r.unit);
    }
  };
  expectNullFailure([&] { r.construct(nullptr, true); });
  expectNullFailure([&] { r.construct(nullptr, false); });
  expectNullFailure([&] { r.constructBorrowing(nullptr); });
  // The weak pointer made before the check was disposed; nothing waits for the finalizer.
  clr::GC::WaitForPendingFinalizers();
}

TEST_P(WeakOrOwnedTest, DroppedOwningProxyHandsItsObjectToTheHospice) {
  const WeakRow& r = GetParam();
  // Must exist before the proxy is dropped, since the finalizer looks for the application to find
  // its hospice.
  m_app = ZarpoApplication::create(16);
  DiscardedObjectsHospice& hospice = m_app->getDiscardedObjectsHospice();
  const int32_t before = r.live();
  const int32_t entries = hospice.getCount();

  // The returned reference is a temporary that dies at the end of this statement without Dispose,
  // leaving the object to the finalizer.
  r.construct(r.make(), true);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(hospice.getCount(), entries + 1);
  EXPECT_EQ(r.live(), before + 1) << "the hospice deletes it, not the finalizer";
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(r.live(), before);

  // A dropped borrowing proxy has nothing to hand over.
  void* native = r.make();
  r.construct(native, false);
  clr::GC::WaitForPendingFinalizers();
  // The expected count is the same as before destroyDiscardedObjects, so emptying the hospice does
  // not lower getCount. Starting from 0 it reads 1 here, and an entry for the borrowed object
  // would make it 2.
  EXPECT_EQ(hospice.getCount(), entries + 1);
  r.destroy(native);
}

INSTANTIATE_TEST_SUITE_P(Datums, WeakOrOwnedTest, ::testing::ValuesIn(kWeakRows),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The two registered weak-or-owned classes through their creators, and what a database deletion
// does to a watching proxy.

TEST(LeaderProxyTest, CreatorOwnsOrWatchesAsItIsTold) {
  const int32_t before = Leader::liveCount();
  auto* leader = new Leader(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 1, 0));
  clr::Ref<clr::Object> watching = LeaderProxy_Leader_Creator(leader, false);
  ASSERT_TRUE(watching.as<LeaderProxy>());
  EXPECT_EQ(watching.as<LeaderProxy>()->getNativeObjectAsLeader(), leader);

  // A second proxy over the same leader, this time the owner. Its Dispose deletes the leader, so
  // the test has no delete of its own, and the watching proxy must notice without being told.
  clr::Ref<clr::Object> owning = LeaderProxy_Leader_Creator(leader, true);
  owning.as<LeaderProxy>()->Dispose();
  EXPECT_EQ(Leader::liveCount(), before);
  EXPECT_FALSE(LeaderProxy::get_IsValidObject(watching.as<LeaderProxy>()));
  try {
    watching.as<LeaderProxy>()->getNativeObjectAsLeader();
    ADD_FAILURE() << "a deleted leader was reached";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
  }
}

TEST(LevelAssociationDataProxyTest, WatchingProxyFailsOnceTheCellIsDeleted) {
  auto cell = std::make_unique<LevelAssociationCell>(ElementId(7), 2.5);
  // The unique_ptr keeps ownership, so the flag has to be false; an owning proxy would delete the
  // cell a second time.
  clr::Ref<clr::Object> proxy = LevelAssociationDataProxy_LevelAssociationCell_Creator(cell.get(), false);
  auto data = proxy.as<LevelAssociationDataProxy>();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->getNativeObjectAsLevelAssociationCell(), cell.get());
  EXPECT_EQ(clr::typeOf<LevelAssociationDataProxy>()->get_BaseType(), clr::typeOf<clr::Object>());

  cell.reset();
  EXPECT_FALSE(LevelAssociationDataProxy::get_IsValidObject(data));
  try {
    data->getNativeObjectAsLevelAssociationCell();
    ADD_FAILURE() << "a deleted cell was reached";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
  }
  // Disposing a watcher must also work after its object has gone.
  data->Dispose();
}

}  // namespace
