// The members of the transform utilities, the intersection filters, the journaling switch and the
// connector proxy: one table drives every generated member through each failure the frame
// reports; the cases beside it check what the members pass and hand back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <clr/String.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/ElementTransforms.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <dbapi/CopyPasteOptionsProxy.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ViewProxy.h>
#include <foundation/ExceptionProxy.h>
#include <geomkit/Geometry.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <geomkitapi/SolidProxy.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APIElementIntersectsFilterProxy.h"
#include "gensrc/elements/APIElementTransformUtilsProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APISupressJournalingTransactionsProxy.h"
#include "support/MemberFailures.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;
using ETU = ElementTransformUtilsProxy;
using CEP = ConnectorElementProxy;

const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";

using testkit::expectThrow;
using testkit::utf8;

// An application with two documents: a host form with two connectors in the first, views in both.
struct Ctx {
  // Builds from the inside out: native documents, views and elements first, then the proxies
  // wrapping them, and last the two filters, which need the element and solid proxies made just
  // before. Reordering these lines would hand null or unset pointers to the wrappers. Building the
  // filters and connectors already runs native functions that the table tests, so a test starts
  // its recorder, or arms its fault, only after this constructor is done.
  Ctx() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Transforms"));
    doc2 = app->newDocument(AString("Other"));
    viewNative = doc->create<DBViewDrafting>(AString("A"));
    view2Native = doc2->create<DBViewDrafting>(AString("B"));
    host = doc->create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    // The edge runs from x = 0 to x = 2, and the pipe connector made from it sits at its middle,
    // (1, 0, 0). The duct gets no edge and lands at the origin. The differing positions let the
    // behaviour tests tell which connector a copy came from.
    GEdge edge(XYZ(0, 0, 0), XYZ(2, 0, 0));
    pipe = ConnectorElem::createPipeConnector(doc, PipeSystemType::Enum(18), &face, &edge);
    duct = ConnectorElem::createDuctConnector(doc, DuctSystemType::Enum(1), ConnectorProfileType::Rectangular,
                                              &face);

    document = clr::gcnew<DocumentProxy>(doc);
    document2 = clr::gcnew<DocumentProxy>(doc2);
    view = clr::gcnew<ViewProxy>(viewNative);
    view2 = clr::gcnew<ViewProxy>(view2Native);
    id = clr::gcnew<ElementIdProxy>(pipe->getId());
    // The order matters: pipe first, then duct. The tests on copying and mirroring compare the
    // order of the returned ids with this one.
    ids = clr::gcnew<clr::List<ElementIdProxy>>();
    ids->Add(clr::gcnew<ElementIdProxy>(pipe->getId()));
    ids->Add(clr::gcnew<ElementIdProxy>(duct->getId()));
    translation = clr::gcnew<XYZProxy>(0.0, 0.0, 1.0);
    transform = clr::gcnew<TransformProxy>(Trf::translation(XYZ(5, 0, 0)));
    options = clr::gcnew<CopyPasteOptionsProxy>(new CopyPasteOptions(), true);
    plane = clr::gcnew<PlaneProxy>(new Plane(XYZ(0, 0, 0), XYZ(1, 0, 0), XYZ(0, 1, 0)), true);
    axis = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(0, 0, 1)), true);
    element = clr::gcnew<ElementProxy>(host);
    solid = clr::gcnew<SolidProxy>(new GBRep(2.0), true);
    // Refers to pick index 3 of the host, while the two connectors above were made on index 0.
    faceRef = clr::gcnew<ReferenceProxy>(new Pick(host->getId(), 3), true);
    edgeProxy = clr::gcnew<EdgeProxy>(new GEdge(XYZ(0, 0, 0), XYZ(0, 4, 0)), true);
    cpipe = clr::gcnew<CEP>(pipe);
    cduct = clr::gcnew<CEP>(duct);
    elementFilter = clr::gcnew<ElementIntersectsElementFilterProxy>(element);
    solidFilter = clr::gcnew<ElementIntersectsSolidFilterProxy>(solid);
  }
  Ctx(const Ctx&) = delete;
  Ctx& operator=(const Ctx&) = delete;
  // The destructor body runs before any member is destroyed, so finalizers still pending are
  // waited for while the application and its documents exist.
  ~Ctx() { clr::GC::WaitForPendingFinalizers(); }

  // Declared first and therefore destroyed last, after the proxies below have dropped their
  // references. Keep it at the top when adding members.
  std::unique_ptr<ZarpoApplication> app;
  // The raw pointers from here to the duct are plain views of native objects; this struct does not
  // delete them.
  ADocument* doc;
  ADocument* doc2;
  DBViewDrafting* viewNative;
  DBViewDrafting* view2Native;
  ExtrusionElem* host;
  ConnectorElem* pipe;  // at (1, 0, 0), primary
  ConnectorElem* duct;  // at the origin, rectangular
  Ref<DocumentProxy> document, document2;
  Ref<ViewProxy> view, view2;
  Ref<ElementIdProxy> id;  // the pipe connector
  Ref<clr::List<ElementIdProxy>> ids;
  Ref<XYZProxy> translation;
  Ref<TransformProxy> transform;
  Ref<CopyPasteOptionsProxy> options;
  Ref<PlaneProxy> plane;
  Ref<LineProxy> axis;
  Ref<ElementProxy> element;  // the host
  Ref<SolidProxy> solid;
  Ref<ReferenceProxy> faceRef;
  Ref<EdgeProxy> edgeProxy;
  Ref<CEP> cpipe, cduct;
  Ref<ElementIntersectsElementFilterProxy> elementFilter;
  Ref<ElementIntersectsSolidFilterProxy> solidFilter;
};

using Member = testkit::MemberRow<Ctx>;
constexpr auto row = testkit::memberRow<Ctx>;

const std::string kEtuUnit = "gensrc/elements/APIElementTransformUtilsProxy.cpp";
const std::string kFilterUnit = "gensrc/elements/APIElementIntersectsFilterProxy.cpp";
const std::string kConnectorUnit = "gensrc/elements/APIConnectorElemProxy.cpp";
// What the frame reports for a native error code of the moves.
const std::string kMoveFailed = "Move operation failed.";

template <class F, class A>
Member etu(std::string name, std::string member, std::string native, F call, A arguments,
           std::vector<const char*> names, std::string errorMessage = {}) {
  return row("ETU_" + name, kNs + "ElementTransformUtilsProxy::" + member, kEtuUnit, "",
             "ElementTransformUtils::" + native, call, arguments, names, std::move(errorMessage));
}

// An instance member of the connector; a static one has no short name.
template <class F, class A>
Member con(std::string name, std::string member, std::string native, F call, A arguments,
           std::vector<const char*> names = {}, std::string shortName = "ConnectorElement") {
  return row("Connector_" + name, kNs + "ConnectorElementProxy::" + member, kConnectorUnit,
             std::move(shortName), "ConnectorElem::" + native, call, arguments, names);
}

// The arguments of a member, by value.
#define ARGS(...) [](Ctx& c) { return std::tuple(__VA_ARGS__); }
#define NO_ARGS [](Ctx&) { return std::tuple(); }
// An overloaded member, resolved by its arguments.
#define OVERLOADED(f) [](auto&... a) { return f(a...); }

std::vector<Member> members() {
  std::vector<Member> m;
  m.push_back(etu("CanMirrorElements", "CanMirrorElements", "canMirrorElements", &ETU::CanMirrorElements,
                  ARGS(c.document, c.ids), {"ADoc", "elemIds"}));
  m.push_back(etu("CanMirrorElement", "CanMirrorElement", "canMirrorElement", &ETU::CanMirrorElement,
                  ARGS(c.document, c.id), {"ADoc", "elemId"}));
  m.push_back(etu("MoveElements", "MoveElements", "moveElements", &ETU::MoveElements,
                  ARGS(c.document, c.ids, c.translation), {"document", "elementsToMove", "translation"},
                  kMoveFailed));
  m.push_back(etu("MoveElement", "MoveElement", "moveElement", &ETU::MoveElement,
                  ARGS(c.document, c.id, c.translation), {"document", "elementToMove", "translation"},
                  kMoveFailed));
  // The transform and the options may be null.
  m.push_back(etu("CopyElementsViews", "CopyElements", "copyElements(view)", OVERLOADED(ETU::CopyElements),
                  ARGS(c.view, c.ids, c.view2, c.transform, c.options),
                  {"sourceView", "elementsToCopy", "destinationView", nullptr, nullptr}));
  m.push_back(etu("CopyElementsDocuments", "CopyElements", "copyElements(document)",
                  OVERLOADED(ETU::CopyElements), ARGS(c.document, c.ids, c.document2, c.transform, c.options),
                  {"sourceDocument", "elementsToCopy", "destinationDocument", nullptr, nullptr}));
  m.push_back(etu("CopyElementsTranslation", "CopyElements", "copyElements(translation)",
                  OVERLOADED(ETU::CopyElements), ARGS(c.document, c.ids, c.translation),
                  {"document", "elementsToCopy", "translation"}));
  m.push_back(etu("CopyElement", "CopyElement", "copyElement", &ETU::CopyElement,
                  ARGS(c.document, c.id, c.translation), {"document", "elementToCopy", "translation"}));
  m.push_back(etu("MirrorElements", "MirrorElements", "mirrorElements", &ETU::MirrorElements,
                  ARGS(c.document, c.ids, c.plane, true), {"document", "elementsToMirror", "plane"}));
  m.push_back(etu("MirrorElement", "MirrorElement", "mirrorElement", &ETU::MirrorElement,
                  ARGS(c.document, c.id, c.plane), {"document", "elementToMirror", "plane"}));
  m.push_back(etu("RotateElements", "RotateElements", "rotateElements", &ETU::RotateElements,
                  ARGS(c.document, c.ids, c.axis, 1.0), {"document", "elementsToRotate", "axis"}));
  m.push_back(etu("RotateElement", "RotateElement", "rotateElement", &ETU::RotateElement,
                  ARGS(c.document, c.id, c.axis, 1.0), {"document", "elementToRotate", "axis"}));
  m.push_back(etu("GetTransformFromViewToView", "GetTransformFromViewToView", "getTransformFromViewToView",
                  &ETU::GetTransformFromViewToView, ARGS(c.view, c.view2),
                  {"sourceView", "destinationView"}));

  // ---- intersection filters
  using EF = ElementIntersectsElementFilterProxy;
  using SF = ElementIntersectsSolidFilterProxy;
  m.push_back(row("Filter_IsCategorySupported", kNs + "ElementIntersectsFilterProxy::IsCategorySupported",
                  kFilterUnit, "", "ElementIntersectsFilter::isCategorySupported",
                  &ElementIntersectsFilterProxy::IsCategorySupported, ARGS(c.element), {"element"}));
  m.push_back(row("Filter_IsElementSupported", kNs + "ElementIntersectsFilterProxy::IsElementSupported",
                  kFilterUnit, "", "ElementIntersectsFilter::isElementSupported",
                  &ElementIntersectsFilterProxy::IsElementSupported, ARGS(c.element), {"element"}));
  m.push_back(row("Filter_GetElement", kNs + "ElementIntersectsElementFilterProxy::GetElement", kFilterUnit,
                  "ElementIntersectsElementFilter", "ElementIntersectsElementFilter::getElement",
                  &EF::GetElement, ARGS(c.elementFilter)));
  m.push_back(row("Filter_GetSolid", kNs + "ElementIntersectsSolidFilterProxy::GetSolid", kFilterUnit,
                  "ElementIntersectsSolidFilter", "ElementIntersectsSolidFilter::getSolid", &SF::GetSolid,
                  ARGS(c.solidFilter)));
  const std::string anon = "`anonymous-namespace'::";
  const auto newFilter = [](const auto&... a) { return clr::gcnew<EF>(a...); };
  const auto newSolidFilter = [](const auto&... a) { return clr::gcnew<SF>(a...); };
  m.push_back(row("Filter_ElementConstructor1", anon + "ElementIntersectsElementFilter_constructor",
                  kFilterUnit, "", "ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)",
                  newFilter, ARGS(c.element), {"element"}));
  m.push_back(row("Filter_ElementConstructor2", anon + "ElementIntersectsElementFilter_constructor",
                  kFilterUnit, "",
                  "ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)",
                  newFilter, ARGS(c.element, true), {"element"}));
  m.push_back(row("Filter_SolidConstructor1", anon + "ElementIntersectsSolidFilter_constructor", kFilterUnit,
                  "", "ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid)", newSolidFilter,
                  ARGS(c.solid), {"solid"}));
  m.push_back(row("Filter_SolidConstructor2", anon + "ElementIntersectsSolidFilter_constructor", kFilterUnit,
                  "", "ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid, inverted)",
                  newSolidFilter, ARGS(c.solid, false), {"solid"}));

  // ---- journaling
  const std::string journalUnit = "gensrc/elements/APISupressJournalingTransactionsProxy.cpp";
  m.push_back(row("Journal_Stop", kNs + "SupressJournalingTransactionsProxy::StopJournaling", journalUnit, "",
                  "SupressJournalingTransactions::stopJournaling",
                  &SupressJournalingTransactionsProxy::StopJournaling, NO_ARGS));
  m.push_back(row("Journal_Resume", kNs + "SupressJournalingTransactionsProxy::ResumeJournaling", journalUnit,
                  "", "SupressJournalingTransactions::resumeJournaling",
                  &SupressJournalingTransactionsProxy::ResumeJournaling, NO_ARGS));

  // ---- connector
  static constexpr auto kSanitary = MEPSystemClassificationProxy::Sanitary;
  static constexpr auto kPipe = Plumbing::PipeSystemTypeProxy::Sanitary;
  static constexpr auto kAir = Mechanical::DuctSystemTypeProxy::SupplyAir;
  static constexpr auto kRect = ConnectorProfileTypeProxy::Rectangular;
  static constexpr auto kPower = Electrical::ElectricalSystemTypeProxy::PowerCircuit;
  m.push_back(con("IsPrimary", "IsPrimary::get", "isPrimary", &CEP::get_IsPrimary, ARGS(c.cpipe)));
  m.back().unit = "gensrc/elements/APIConnectorElemProxy.h";  // converts nothing: defined inline
  m.push_back(con("SystemClassificationGet", "SystemClassification::get", "getSystemClassification",
                  &CEP::get_SystemClassification, ARGS(c.cpipe)));
  m.push_back(con("SystemClassificationSet", "SystemClassification::set", "setSystemClassification",
                  &CEP::set_SystemClassification, ARGS(c.cpipe, kSanitary)));
  m.push_back(con("Direction", "Direction::get", "getDirection", &CEP::get_Direction, ARGS(c.cpipe)));
  m.push_back(con("GetLinked", "GetLinkedConnectorElement", "getLinkedConnectorElementForWrite",
                  &CEP::GetLinkedConnectorElement, ARGS(c.cpipe)));
  // The linked connector may be null.
  m.push_back(con("SetLinked", "SetLinkedConnectorElement", "setLinkedConnectorElement",
                  &CEP::SetLinkedConnectorElement, ARGS(c.cpipe, c.cduct), {nullptr}));
  m.push_back(con("CreatePipe", "CreatePipeConnector", "createPipeConnector",
                  OVERLOADED(CEP::CreatePipeConnector), ARGS(c.document, kPipe, c.faceRef),
                  {"document", "planarFace"}, ""));
  m.push_back(con("CreatePipeEdge", "CreatePipeConnector", "createPipeConnector",
                  OVERLOADED(CEP::CreatePipeConnector), ARGS(c.document, kPipe, c.faceRef, c.edgeProxy),
                  {"document", "planarFace", "edge"}, ""));
  m.push_back(con("CreateDuct", "CreateDuctConnector", "createDuctConnector",
                  OVERLOADED(CEP::CreateDuctConnector), ARGS(c.document, kAir, kRect, c.faceRef),
                  {"document", "planarFace"}, ""));
  m.push_back(con("CreateDuctEdge", "CreateDuctConnector", "createDuctConnector",
                  OVERLOADED(CEP::CreateDuctConnector), ARGS(c.document, kAir, kRect, c.faceRef, c.edgeProxy),
                  {"document", "planarFace", "edge"}, ""));
  m.push_back(con("CreateElectrical", "CreateElectricalConnector", "createElectricalConnector",
                  OVERLOADED(CEP::CreateElectricalConnector), ARGS(c.document, kPower, c.faceRef),
                  {"document", "planarFace"}, ""));
  m.push_back(con("CreateElectricalEdge", "CreateElectricalConnector", "createElectricalConnector",
                  OVERLOADED(CEP::CreateElectricalConnector),
                  ARGS(c.document, kPower, c.faceRef, c.edgeProxy), {"document", "planarFace", "edge"}, ""));
  m.push_back(con("CreateConduit", "CreateConduitConnector", "createConduitConnector",
                  OVERLOADED(CEP::CreateConduitConnector), ARGS(c.document, c.faceRef),
                  {"document", "planarFace"}, ""));
  m.push_back(con("CreateConduitEdge", "CreateConduitConnector", "createConduitConnector",
                  OVERLOADED(CEP::CreateConduitConnector), ARGS(c.document, c.faceRef, c.edgeProxy),
                  {"document", "planarFace", "edge"}, ""));
  m.push_back(con("CreateCableTray", "CreateCableTrayConnector", "createCableTrayConnector",
                  OVERLOADED(CEP::CreateCableTrayConnector), ARGS(c.document, c.faceRef),
                  {"document", "planarFace"}, ""));
  m.push_back(con("CreateCableTrayEdge", "CreateCableTrayConnector", "createCableTrayConnector",
                  OVERLOADED(CEP::CreateCableTrayConnector), ARGS(c.document, c.faceRef, c.edgeProxy),
                  {"document", "planarFace", "edge"}, ""));
  m.push_back(
      con("AssignAsPrimary", "AssignAsPrimary", "assignAsPrimary", &CEP::AssignAsPrimary, ARGS(c.cduct)));
  m.push_back(con("IsSystemClassificationValid", "IsSystemClassificationValid", "isSystemClassificationValid",
                  &CEP::IsSystemClassificationValid, ARGS(c.cpipe, kSanitary)));
  m.push_back(con("FlipDirection", "FlipDirection", "flipDirection", &CEP::FlipDirection, ARGS(c.cpipe)));
  m.push_back(con("ChangeHostReference", "ChangeHostReference", "changeHostReference",
                  OVERLOADED(CEP::ChangeHostReference), ARGS(c.cpipe, c.faceRef), {"planarFace"}));
  m.push_back(con("ChangeHostReferenceEdge", "ChangeHostReference", "changeHostReference",
                  OVERLOADED(CEP::ChangeHostReference), ARGS(c.cpipe, c.faceRef, c.edgeProxy),
                  {"planarFace", "edge"}));
  return m;
}

#undef ARGS
#undef NO_ARGS
#undef OVERLOADED

// Builds the table once, on first use, and keeps it for the rest of the run. FailureCase holds
// pointers into this vector, so it must stay const and must not be returned by value.
const std::vector<Member>& memberTable() {
  static const std::vector<Member> table = members();
  return table;
}

using MemberFailureTest = testkit::MemberFailureTest<Ctx>;

TEST_P(MemberFailureTest, Fails) {
  expectFailure();
}

INSTANTIATE_TEST_SUITE_P(Transforms, MemberFailureTest,
                         ::testing::ValuesIn(testkit::failureCases(memberTable())), testkit::CaseName());

TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  testkit::expectEachSucceedsUnarmed(memberTable());
}

// ---------------------------------------------------------------------------------------------
// Behaviour.

class TransformMembersTest : public ::testing::Test {
 protected:
  // Unpacks a returned id collection into native ids, keeping its order. The collection must
  // really be a List; if it is not, the test is marked as failed and an empty vector comes back.
  std::vector<ElementId> idsOf(const Ref<clr::ICollection<ElementIdProxy>>& list) {
    std::vector<ElementId> out;
    auto l = list.as<clr::List<ElementIdProxy>>();
    EXPECT_TRUE(l);
    // The expectation above does not stop the function, so the loop tests the reference itself
    // before using it.
    for (int32_t i = 0; l && i < l->get_Count(); ++i)
      out.push_back(ElementId(ElementIdProxy::get_Value(l->get_Item(i))));
    return out;
  }

  FaultInjector::Guard m_guard;
  Ctx c;
};

// The list holds pipe, duct, pipe. The pipe starts at (1, 0, 0) and the translation is (0, 0, 1),
// so one move gives z = 1; had the duplicate counted, z would be 2 already. The single-element
// call that follows then raises z from 1 to 2.
TEST_F(TransformMembersTest, MoveReturnsForAZeroCodeAndCollapsesDuplicateIds) {
  c.ids->Add(clr::gcnew<ElementIdProxy>(c.pipe->getId()));  // the pipe twice
  ETU::MoveElements(c.document, c.ids, c.translation);
  EXPECT_EQ(c.pipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 1));
  ETU::MoveElement(c.document, c.id, c.translation);
  EXPECT_EQ(c.pipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 2));
}

// No fault is armed: the host itself refuses to move, and the real native error code has to
// produce the same exception as the injected one in the ErrorCode case.
TEST_F(TransformMembersTest, MoveOfAnElementThatRefusesFailsAfterTheFrame) {
  auto e = expectThrow<InvalidOperationExceptionProxy>(
      [&] { ETU::MoveElement(c.document, clr::gcnew<ElementIdProxy>(c.host->getId()), c.translation); });
  EXPECT_EQ(utf8(e.get_Message()), "Move operation failed.");
}

TEST_F(TransformMembersTest, CopiesWithNullTransformAndOptionsPassNullPointers) {
  auto copied = idsOf(ETU::CopyElements(c.view, c.ids, c.view2, nullptr, nullptr));
  ASSERT_EQ(copied.size(), 2u);
  // Three elements: the drafting view the context put there plus the two copies.
  EXPECT_EQ(c.doc2->getElementCount(), 3);
  copied = idsOf(ETU::CopyElements(c.document, c.ids, c.document2, nullptr, nullptr));
  ASSERT_EQ(copied.size(), 2u);
  // Index 1 is the pipe's copy, because the duct is copied first and gets the lower id. It stands
  // at (1, 0, 0), the pipe's own position, so a null transform means no displacement.
  auto* copyOfPipe = static_cast<ConnectorElem*>(c.doc2->getElement(copied[1]));
  EXPECT_EQ(copyOfPipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 0));
}

TEST_F(TransformMembersTest, CopiedIdsComeInTheSetsOrderAndMirroredInTheArraysOrder) {
  // The native side copies the duct (the higher id) first, so its copy has the lower id.
  auto copied = idsOf(ETU::CopyElements(c.document, c.ids, c.translation));
  ASSERT_EQ(copied.size(), 2u);
  // The ids come back in ascending order, not in the order of the request.
  EXPECT_LT(copied[0], copied[1]);
  // The position proves which source comes first: the duct moves from the origin to (0, 0, 1),
  // whereas a copy of the pipe would be at (1, 0, 1).
  EXPECT_EQ(static_cast<ConnectorElem*>(c.doc->getElement(copied[0]))->getCoordinateSystem().getOrigin(),
            XYZ(0, 0, 1));

  auto mirrored = ETU::MirrorElements(c.document, c.ids, c.plane, true);
  ASSERT_EQ(mirrored->get_Count(), 2);
  // The array pairs with the sources: the pipe's copy first, though its id is the higher.
  EXPECT_GT(ElementIdProxy::get_Value(mirrored->get_Item(0)),
            ElementIdProxy::get_Value(mirrored->get_Item(1)));
}

TEST_F(TransformMembersTest, ViewToViewTransformIsOwnedOrNull) {
  // The two views belong to different documents, and no transform is returned for such a pair.
  EXPECT_FALSE(ETU::GetTransformFromViewToView(c.view, c.view2));
  // A second drafting view in the same document does yield a transform, which must equal the
  // default-constructed Trf.
  auto same = ETU::GetTransformFromViewToView(c.view, clr::gcnew<ViewProxy>(c.doc->create<DBViewDrafting>()));
  ASSERT_TRUE(same);
  EXPECT_EQ(*same->getNativeObjectAsTrf(), Trf());
}

// Leaving out the flag must not be turned into a call with false: the recorder has to see the
// one-argument native constructor and no call to the other one. Both filters are then asked for
// their inverted state.
TEST_F(TransformMembersTest, FilterWithoutInvertedUsesTheOneArgumentConstructor) {
  FaultInjector::CallRecorder recorder;
  auto filter = clr::gcnew<ElementIntersectsElementFilterProxy>(c.element);
  EXPECT_EQ(recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)"), 1);
  EXPECT_EQ(
      recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)"), 0);
  EXPECT_FALSE(filter->getNativeObjectAsElementIntersectsElementFilter()->isInverted());
  auto inverted = clr::gcnew<ElementIntersectsElementFilterProxy>(c.element, true);
  EXPECT_TRUE(inverted->getNativeObjectAsElementIntersectsElementFilter()->isInverted());
  // The element comes back in its most specific proxy.
  auto element = ElementIntersectsElementFilterProxy::GetElement(filter);
  // The filter was given a plain ElementProxy, yet the getter returns an ExtrusionProxy, chosen by
  // the native element's type, and it wraps the same native host.
  EXPECT_TRUE(element.as<ExtrusionProxy>());
  EXPECT_EQ(element->getElement(), c.host);
}

TEST_F(TransformMembersTest, SolidOfAFilterIsACopyOrNull) {
  auto solid = ElementIntersectsSolidFilterProxy::GetSolid(c.solidFilter);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->getNativeObjectAsConstGBRep()->getVolume(), 2.0);
  EXPECT_NE(solid->getNativeObjectAsConstGBRep(),
            c.solidFilter->getNativeObjectAsElementIntersectsSolidFilter()->getSolid());
  auto none = clr::gcnew<ElementIntersectsSolidFilterProxy>(new ElementIntersectsSolidFilter(), true);
  EXPECT_FALSE(ElementIntersectsSolidFilterProxy::GetSolid(none));
}

// The state is read through a static function and not through the context, so the test ends with
// journaling on and leaves it that way for the tests after it.
TEST_F(TransformMembersTest, JournalingSwitches) {
  SupressJournalingTransactionsProxy::StopJournaling();
  EXPECT_FALSE(SupressJournalingTransactions::isJournaling());
  SupressJournalingTransactionsProxy::ResumeJournaling();
  EXPECT_TRUE(SupressJournalingTransactions::isJournaling());
}

TEST_F(TransformMembersTest, LinkingWithNullPassesANullConnector) {
  CEP::SetLinkedConnectorElement(c.cpipe, c.cduct);
  auto linked = CEP::GetLinkedConnectorElement(c.cpipe);
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->getNativeObjectAsConnectorElem(), c.duct);
  CEP::SetLinkedConnectorElement(c.cpipe, nullptr);
  EXPECT_FALSE(CEP::GetLinkedConnectorElement(c.cpipe));
  // Clearing the link from the pipe's side must clear it on the duct too, since the link is kept
  // for both ends.
  EXPECT_FALSE(CEP::GetLinkedConnectorElement(c.cduct));
}

// Reads the origin by two routes, directly and through the coordinate system, and expects the same
// point from both. Comparing them with the known (1, 0, 0) as well excludes the case where both
// are wrong in the same way.
TEST_F(TransformMembersTest, OriginIsTheCoordinateSystemsOrigin) {
  auto origin = CEP::get_Origin(c.cpipe);
  auto fromSystem = TransformProxy::get_Origin(CEP::get_CoordinateSystem(c.cpipe));
  // Copies the coordinates into a native XYZ, so that points are compared by value and not as two
  // separate proxies.
  const auto xyz = [](const Ref<XYZProxy>& p) {
    return XYZ(XYZProxy::get_X(p), XYZProxy::get_Y(p), XYZProxy::get_Z(p));
  };
  EXPECT_EQ(xyz(origin), xyz(fromSystem));
  EXPECT_EQ(xyz(origin), XYZ(1, 0, 0));
}

TEST_F(TransformMembersTest, ConnectorDataIsDestroyedAlsoWhenTheCallFails) {
  // Taken after the context is built, so objects that exist for other reasons are part of the
  // baseline and only a leak from the calls below changes the count.
  const int32_t before = ConnectorData::liveCount();
  (void)CEP::get_CoordinateSystem(c.cpipe);
  EXPECT_EQ(ConnectorData::liveCount(), before);
  // Makes the initialisation fail after the data object exists, so the final count shows whether
  // it is also destroyed while the exception leaves the function.
  FaultInjector::armNativeCrash("ConnectorElem::initConnectorData", "crashed");
  // No frame: the native failure reaches the caller as it was raised.
  EXPECT_THROW((void)CEP::get_CoordinateSystem(c.cpipe), NativeCrash);
  EXPECT_EQ(ConnectorData::liveCount(), before);
}

// ---------------------------------------------------------------------------------------------
// The connector's domain and profile table.

struct ShapeCase {
  const char* name;
  int32_t domain;
  int shapeParameter;  // -2: missing
  bool domainValid;
  // With -9 the test expects the getters to throw and returns before looking at the sizes, so the
  // size columns of such a row are not used.
  int shape;  // -9: "Parameter is not accessible."
  double width, height, radius;
};

class ConnectorShapeTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  FaultInjector::Guard m_guard;
  Ctx c;
};

// Creates a connector for the row and reads its domain, shape and sizes through the proxy. The
// domain is checked separately from the shape, because an invalid domain throws from its own
// getter while the shape getter still returns a value.
TEST_P(ConnectorShapeTest, DomainShapeAndSizes) {
  const ShapeCase& p = GetParam();
  ConnectorElem* connector = c.doc->create<ConnectorElem>(
      ConnectorElemDomain(static_cast<ConnectorDomainType::Enum>(p.domain), 0), Trf());
  if (p.shapeParameter != -2)
    connector->setBuiltInParameter(ConnectorParameters::Shape, ElementParameter::ofInteger(p.shapeParameter));
  // All three sizes are set for every row, so a result of -1.0 comes from the shape and domain and
  // not from a missing parameter.
  connector->setBuiltInParameter(ConnectorParameters::Width, ElementParameter::ofDouble(2.0));
  connector->setBuiltInParameter(ConnectorParameters::Height, ElementParameter::ofDouble(1.5));
  connector->setBuiltInParameter(ConnectorParameters::Radius, ElementParameter::ofDouble(0.75));
  auto proxy = clr::gcnew<CEP>(connector);

  if (p.domainValid) {
    EXPECT_EQ(static_cast<int32_t>(CEP::get_Domain(proxy)), p.domain);
  } else {
    auto e = expectThrow<InvalidOperationExceptionProxy>([&] { (void)CEP::get_Domain(proxy); });
    EXPECT_EQ(utf8(e.get_Message()), "Invalid Domain.");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "ConnectorElementProxy::Domain::get");
    // The domain getter reports a different source file from the generated members in the table
    // above.
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "Source/APIConnectorElemProxyHandWritten.cpp");
  }
  if (p.shape == -9) {
    // The unary plus turns each lambda into a function pointer. Without it the four would have
    // four different types and the braced list could not be deduced.
    for (auto read : {+[](const Ref<CEP>& x) { (void)CEP::get_Shape(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Width(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Height(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Radius(x); }}) {
      auto e = expectThrow<InvalidOperationExceptionProxy>([&] { read(proxy); });
      EXPECT_EQ(utf8(e.get_Message()), "Parameter is not accessible.");
      // The sizes fail under the shape getter's name, because each size getter consults the shape
      // before it reads its own parameter.
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "ConnectorElementProxy::Shape::get");
    }
    return;
  }
  // Starts after the parameters have been set, so it counts only what the getters do.
  FaultInjector::CallRecorder recorder;
  EXPECT_EQ(static_cast<int>(CEP::get_Shape(proxy)), p.shape);
  // A piping connector gets its shape from the domain alone, without any read of a parameter. The
  // count is checked before the sizes are fetched, so their reads cannot disturb it.
  if (p.domain == ConnectorDomainType::Piping) {
    EXPECT_EQ(recorder.count("Element::getBuiltInParameter"), 0);
  }
  EXPECT_EQ(CEP::get_Width(proxy), p.width);
  EXPECT_EQ(CEP::get_Height(proxy), p.height);
  EXPECT_EQ(CEP::get_Radius(proxy), p.radius);
}

// In the HvacRound row, domain 1 with shape 0 gives a radius of 0.75 and no width or height;
// shapes 1 and 2 give 2.0 by 1.5 and no radius. A missing shape parameter makes the HVAC row
// throw, but the piping row still answers 0. The undefined, electrical and out-of-range rows carry
// shape parameter 1 and must nevertheless answer -1, which shows that the parameter is ignored
// there.
INSTANTIATE_TEST_SUITE_P(Connectors, ConnectorShapeTest,
                         ::testing::Values(ShapeCase{"Undefined", 0, 1, true, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"HvacRectangular", 1, 1, true, 1, 2.0, 1.5, -1.0},
                                           ShapeCase{"HvacOval", 1, 2, true, 2, 2.0, 1.5, -1.0},
                                           ShapeCase{"HvacRound", 1, 0, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"HvacWithoutShape", 1, -2, true, -9, 0, 0, 0},
                                           ShapeCase{"Electrical", 2, 1, true, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"PipingWithoutShape", 3, -2, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"CableTrayRectangular", 4, 1, true, 1, 2.0, 1.5, -1.0},
                                           ShapeCase{"CableTrayRound", 4, 0, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"OutOfRange", 5, 1, false, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"Negative", -1, 1, false, -1, -1.0, -1.0, -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A solid taken from a filter outlives the filter ----------------------------------------

// The filter goes by Dispose() or by finalization once its last handle is dropped; the solid
// still makes a new filter, and every copy is released once.
TEST_F(TransformMembersTest, SolidOfAFilterOutlivesTheFilter) {
  clr::GC::WaitForPendingFinalizers();  // what earlier tests dropped is not counted here
  const int32_t nodes = GNode::liveCount();
  {
    auto disposed = clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid);
    const Ref<SolidProxy> fromDisposed = ElementIntersectsSolidFilterProxy::GetSolid(disposed);
    disposed->Dispose();

    Ref<SolidProxy> fromFinalized;
    {
      auto dropped = clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid);
      fromFinalized = ElementIntersectsSolidFilterProxy::GetSolid(dropped);
    }
    clr::GC::WaitForPendingFinalizers();

    for (const Ref<SolidProxy>& solid : {fromDisposed, fromFinalized}) {
      ASSERT_TRUE(solid);
      EXPECT_EQ(solid->getNativeObjectAsConstGBRep()->getVolume(), 2.0);
      auto again = clr::gcnew<ElementIntersectsSolidFilterProxy>(solid);
      EXPECT_EQ(
          ElementIntersectsSolidFilterProxy::GetSolid(again)->getNativeObjectAsConstGBRep()->getVolume(),
          2.0);
    }
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GNode::liveCount(), nodes);
}

}  // namespace
