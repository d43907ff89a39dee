// The element transform utilities, the intersection filters, the journaling switch, built-in
// parameters and curve drivers of elements, and connector elements.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <corebrixdb/Connectors.h>
#include <corebrixdb/ElementTransforms.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>

namespace {

// The order of ids in the braces does not carry over to the calls under test, as they receive a
// set.
crs_impl::Set<ElementId> idsOf(std::initializer_list<ElementId> ids) {
  crs_impl::Set<ElementId> set;
  for (ElementId id : ids) set.insert(id);
  return set;
}

// Keeps the iteration order of the set, so tests can index the result. The copy test counts on
// ascending ids here: the copy made first has the lower id and comes out at index 0.
std::vector<ElementId> toVector(const crs_impl::Set<ElementId>& set) {
  std::vector<ElementId> ids;
  for (const ElementId& id : set) ids.push_back(id);
  return ids;
}

// Gives null for a null element as well as for one of another kind. The run-time class is checked
// before the static_cast, as the cast itself verifies nothing.
ConnectorElem* connectorIn(Element* e) {
  return e && e->isKindOf(ConnectorElem::s_GetARunTimeClass()) ? static_cast<ConnectorElem*>(e) : nullptr;
}

// Compares with an absolute tolerance because computed coordinates are rarely exact: a quarter
// turn from acos(-1) / 2 leaves a cosine near 6e-17 where 0 is expected.
void expectNear(const XYZ& a, const XYZ& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// Puts two connectors on face 0 of one extrusion. The edge decides where a sits: its midpoint
// between (0, 0, 0) and (2, 0, 0) is (1, 0, 0), while b is created without an edge and stays at
// the origin. The tests' expected coordinates are worked out from these two places.
class TransformsTest : public ::testing::Test {
 protected:
  TransformsTest() {
    // The order of creation matters: a is made before b and so has the lower id, which the copy
    // and mirror tests depend on.
    host = doc.create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    GEdge edge(XYZ(0, 0, 0), XYZ(2, 0, 0));
    a = ConnectorElem::createPipeConnector(&doc, PipeSystemType::Enum(SystemClassification::Sanitary), &face,
                                           &edge);
    b = ConnectorElem::createDuctConnector(&doc, DuctSystemType::Enum(SystemClassification::SupplyAir),
                                           ConnectorProfileType::Rectangular, &face);
  }

  // Declared before doc, so it is constructed first and destroyed last, and spans the whole life
  // of the document.
  FaultInjector::Guard guard;
  ADocument doc;
  ExtrusionElem* host;
  ConnectorElem* a;  // at (1, 0, 0)
  ConnectorElem* b;  // at the origin
};

TEST_F(TransformsTest, MoveTranslatesTransformableElementsAndRefusesOthersWithACode) {
  // A return of 0 means success. The moves add up: a goes from (1, 0, 0) to (1, 3, 0) and then,
  // together with b, one further along x.
  EXPECT_EQ(ElementTransformUtils::moveElement(&doc, a->getId(), XYZ(0, 3, 0)), 0);
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(1, 3, 0));
  EXPECT_EQ(ElementTransformUtils::moveElements(&doc, idsOf({a->getId(), b->getId()}), XYZ(1, 0, 0)), 0);
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(2, 3, 0));
  expectNear(b->getCoordinateSystem().getOrigin(), XYZ(1, 0, 0));

  // The host does not transform: nothing moves, not even the connector listed with it.
  EXPECT_EQ(ElementTransformUtils::moveElements(&doc, idsOf({a->getId(), host->getId()}), XYZ(5, 0, 0)),
            ElementTransformUtils::kErrNotMovable);
  // A partial move would have left a at (7, 3, 0). The whole set has to be movable before the
  // first element is touched.
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(2, 3, 0));
  // An unknown id is reported by an exception, unlike the element that cannot move, which is
  // reported by a return code.
  EXPECT_THROW((void)ElementTransformUtils::moveElement(&doc, ElementId(999), XYZ()),
               ObjectNotFoundException);

  // The element is movable and the translation is zero, so the 4 can come only from the injector.
  FaultInjector::armError("ElementTransformUtils::moveElement", 4);
  EXPECT_EQ(ElementTransformUtils::moveElement(&doc, a->getId(), XYZ()), 4);
}

TEST_F(TransformsTest, CopiesGetNewIdsFromTheHighestSourceDownAndKeepTheirParameters) {
  // Both sources are shifted by one along z, so a copy can be told from its source by its z
  // coordinate.
  const crs_impl::Set<ElementId> copies =
      ElementTransformUtils::copyElements(&doc, idsOf({a->getId(), b->getId()}), XYZ(0, 0, 1));
  const std::vector<ElementId> ids = toVector(copies);
  // Asserted rather than expected, because the indexing below would run past the end of a shorter
  // vector.
  ASSERT_EQ(ids.size(), 2u);
  // b (the higher id) is copied first.
  auto* copyOfB = connectorIn(doc.getElement(ids[0]));
  auto* copyOfA = connectorIn(doc.getElement(ids[1]));
  ASSERT_TRUE(copyOfA && copyOfB);
  expectNear(copyOfA->getCoordinateSystem().getOrigin(), XYZ(1, 0, 1));
  expectNear(copyOfB->getCoordinateSystem().getOrigin(), XYZ(0, 0, 1));
  ASSERT_TRUE(copyOfB->getBuiltInParameter(ConnectorParameters::Width));
  // The test sets no width itself: the value came with the rectangular profile at creation and was
  // carried to the copy.
  EXPECT_EQ(copyOfB->getBuiltInParameter(ConnectorParameters::Width)->asDouble(), 1.0);
  // The source a is the primary connector, but that role is not copied with it.
  EXPECT_FALSE(copyOfA->isPrimary());
  // The host is refused here with an exception, where moving it gives kErrNotMovable.
  EXPECT_THROW(ElementTransformUtils::copyElement(&doc, host->getId(), XYZ()),
               InvalidOperationApplicationException);
}

TEST_F(TransformsTest, CopiesBetweenDocumentsAndViewsTakeTheTransformOrNone) {
  ADocument other;
  auto* view = doc.create<DBViewDrafting>();
  auto* otherView = other.create<DBViewDrafting>();
  const Trf shift = Trf::translation(XYZ(10, 0, 0));
  // The new ids belong to the destination document and must be looked up in other. The shift takes
  // the origin from x = 1 to x = 11.
  auto ids =
      toVector(ElementTransformUtils::copyElements(&doc, idsOf({a->getId()}), &other, &shift, nullptr));
  ASSERT_EQ(ids.size(), 1u);
  expectNear(connectorIn(other.getElement(ids[0]))->getCoordinateSystem().getOrigin(), XYZ(11, 0, 0));
  // With views as source and target and no transform, the copy lands on the coordinates of its
  // source.
  ids = toVector(ElementTransformUtils::copyElements(view, idsOf({a->getId()}), otherView, nullptr, nullptr));
  ASSERT_EQ(ids.size(), 1u);
  expectNear(connectorIn(other.getElement(ids[0]))->getCoordinateSystem().getOrigin(), XYZ(1, 0, 0));

  // Views of different documents have no transform between them, so the owner comes back empty.
  // Two drafting views of one document give the identity, which is what a default Trf is.
  EXPECT_FALSE(ElementTransformUtils::getTransformFromViewToView(view, otherView).get());
  Owner<Trf> same = ElementTransformUtils::getTransformFromViewToView(view, doc.create<DBViewDrafting>());
  ASSERT_TRUE(same.get());
  EXPECT_EQ(*same.get(), Trf());
}

TEST_F(TransformsTest, MirrorListsItsResultsPairedWithTheSourcesInAscendingOrder) {
  // The normal is the x axis, so mirroring negates x and leaves y and z alone.
  const Plane yz(XYZ(0, 0, 0), XYZ(1, 0, 0), XYZ(0, 1, 0));
  Arr<ElementId> copies =
      ElementTransformUtils::mirrorElements(&doc, idsOf({a->getId(), b->getId()}), yz, true);
  ASSERT_EQ(copies.size(), 2);
  // The copy of a came last, so the array is not in ascending order.
  EXPECT_GT(copies[0], copies[1]);
  // This proves the pairing: index 0 holds the image of a at x = -1, whereas the image of b would
  // still be at the origin.
  expectNear(connectorIn(doc.getElement(copies[0]))->getCoordinateSystem().getOrigin(), XYZ(-1, 0, 0));
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(1, 0, 0));

  // Without copies the sources themselves are mirrored, and the returned ids are those that were
  // passed in.
  Arr<ElementId> same = ElementTransformUtils::mirrorElements(&doc, idsOf({a->getId()}), yz, false);
  ASSERT_EQ(same.size(), 1);
  EXPECT_EQ(same[0], a->getId());
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(-1, 0, 0));
  // The normal (0, 0, 2) has length 2, and such a plane is refused.
  EXPECT_THROW(ElementTransformUtils::mirrorElement(&doc, a->getId(), Plane(XYZ(), XYZ(0, 0, 2))),
               InvalidArgumentException);

  // One element that cannot be mirrored spoils the set, and an empty set counts as not mirrorable.
  // An unknown id gives false here instead of an exception.
  EXPECT_TRUE(ElementTransformUtils::canMirrorElements(&doc, idsOf({a->getId(), b->getId()})));
  EXPECT_FALSE(ElementTransformUtils::canMirrorElements(&doc, idsOf({a->getId(), host->getId()})));
  EXPECT_FALSE(ElementTransformUtils::canMirrorElements(&doc, idsOf({})));
  EXPECT_FALSE(ElementTransformUtils::canMirrorElement(&doc, ElementId(999)));
}

TEST_F(TransformsTest, RotateTurnsAboutTheAxisLine) {
  // The angle is in radians. A quarter turn about z takes (1, 0, 0) to (0, 1, 0), and the basis
  // turns along with the origin. The length of 5 of the axis line has no effect on the result.
  ElementTransformUtils::rotateElement(&doc, a->getId(), GLine(XYZ(0, 0, 0), XYZ(0, 0, 5)),
                                       std::acos(-1.0) / 2);
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(0, 1, 0));
  expectNear(a->getCoordinateSystem().getBasisX(), XYZ(0, 1, 0));
  EXPECT_THROW(ElementTransformUtils::rotateElements(&doc, idsOf({a->getId()}), GLine(), 1.0),
               InvalidArgumentException);
}

TEST(JournalingTest, StopAndResumeSwitchTheState) {
  // Two stops are undone by a single resume, so this is a switch and not a nesting counter. Ending
  // on resume also leaves journaling on for tests that run later in the process.
  SupressJournalingTransactions::stopJournaling();
  SupressJournalingTransactions::stopJournaling();
  EXPECT_FALSE(SupressJournalingTransactions::isJournaling());
  SupressJournalingTransactions::resumeJournaling();
  EXPECT_TRUE(SupressJournalingTransactions::isJournaling());
}

TEST(ElementDataTest, BuiltInParametersAndCurveDriversArePresentOrMissing) {
  ProjectInfo element;
  EXPECT_EQ(element.getBuiltInParameter(-5), nullptr);
  element.setBuiltInParameter(-5, ElementParameter::ofInteger(2));
  element.setBuiltInParameter(-6, ElementParameter::ofDouble(2.75));
  EXPECT_EQ(element.getBuiltInParameter(-5)->asInteger(), 2);
  // Either stored type can be read as the other. Reading 2.75 as an integer gives 2, so the
  // fraction is cut off; rounding would give 3.
  EXPECT_EQ(element.getBuiltInParameter(-5)->asDouble(), 2.0);
  EXPECT_EQ(element.getBuiltInParameter(-6)->asInteger(), 2);
  EXPECT_TRUE(element.removeBuiltInParameter(-5));
  EXPECT_EQ(element.getBuiltInParameter(-5), nullptr);

  EXPECT_EQ(element.getCurveDriver(), nullptr);
  // The element takes over ownership of the driver. Both getters then return the same object, not
  // a copy for writing.
  element.setCurveDriver(std::make_unique<CurveDriver>(ElementId(7)));
  ASSERT_NE(element.getCurveDriver(), nullptr);
  EXPECT_EQ(element.getCurveDriverForWrite(), element.getCurveDriver());
  EXPECT_EQ(element.getCurveDriver()->getCurveId(), ElementId(7));
}

TEST(IntersectionFilterTest, OneArgumentConstructorsAreTheirOwnAndNotInverted) {
  ADocument doc;
  auto* form = doc.create<ExtrusionElem>();
  // Must be alive before the filters are built, as their constructors are the calls being counted.
  FaultInjector::CallRecorder recorder;
  ElementIntersectsElementFilter one(form);
  ElementIntersectsElementFilter two(form, true);
  // If the one-argument constructor delegated to the other, the second count would be 2, once for
  // each filter.
  EXPECT_EQ(recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)"), 1);
  EXPECT_EQ(
      recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)"), 1);
  EXPECT_FALSE(one.isInverted());
  EXPECT_TRUE(two.isInverted());
  EXPECT_EQ(one.getElement(), form);
  // From here on form must not be dereferenced. The filter notices the deletion and answers null
  // instead of handing out the old pointer.
  doc.deleteElement(form->getId());
  EXPECT_EQ(one.getElement(), nullptr);
  EXPECT_THROW(ElementIntersectsElementFilter(nullptr), InvalidArgumentException);

  GBRep solid(3.0);
  ElementIntersectsSolidFilter withSolid(&solid);
  ASSERT_NE(withSolid.getSolid(), nullptr);
  // The filter holds its own copy of the solid: the address differs while the volume of 3.0 is the
  // same.
  EXPECT_NE(withSolid.getSolid(), &solid);
  EXPECT_EQ(withSolid.getSolid()->getVolume(), 3.0);
  EXPECT_EQ(ElementIntersectsSolidFilter().getSolid(), nullptr);
}

TEST(IntersectionFilterTest, FormsAndConnectorsAreSupportedInADocument) {
  ADocument doc;
  auto* form = doc.create<ExtrusionElem>();
  auto* view = doc.create<DBViewDrafting>();
  // Belongs to no document. Its category is still supported, since that depends on the kind of
  // element, but the element itself is not.
  ExtrusionElem loose;
  EXPECT_TRUE(ElementIntersectsFilter::isCategorySupported(form));
  EXPECT_FALSE(ElementIntersectsFilter::isCategorySupported(view));
  EXPECT_TRUE(ElementIntersectsFilter::isCategorySupported(&loose));
  EXPECT_FALSE(ElementIntersectsFilter::isElementSupported(&loose));
  EXPECT_TRUE(ElementIntersectsFilter::isElementSupported(form));
}

// Reuses the host and both connectors under a suite name of its own.
class ConnectorTest : public TransformsTest {};

TEST_F(ConnectorTest, EachCreateGivesItsDomainAndProfile) {
  Pick face(host->getId(), 1);
  struct Row {
    ConnectorElem* connector;
    ConnectorDomainType::Enum domain;
    // A plain int, so that the marker -2 can stand beside the profile values.
    int shape;  // -2: no shape parameter
  };
  const Row rows[] = {
      {a, ConnectorDomainType::Piping, -2},
      {b, ConnectorDomainType::Hvac, ConnectorProfileType::Rectangular},
      {ConnectorElem::createElectricalConnector(&doc, ElectricalSystemType::Enum(20), &face),
       ConnectorDomainType::Electrical, -2},
      {ConnectorElem::createConduitConnector(&doc, &face), ConnectorDomainType::CableTrayConduit,
       ConnectorProfileType::Round},
      {ConnectorElem::createCableTrayConnector(&doc, &face), ConnectorDomainType::CableTrayConduit,
       ConnectorProfileType::Rectangular},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.connector->connectorElemDomain()->getDomainType(), row.domain);
    const ElementParameter* shape = row.connector->getBuiltInParameter(ConnectorParameters::Shape);
    if (row.shape == -2) {
      EXPECT_EQ(shape, nullptr);
    } else {
      // Stops the whole test, not just this row, since the next line dereferences the parameter.
      ASSERT_NE(shape, nullptr);
      EXPECT_EQ(shape->asInteger(), row.shape);
    }
  }
  EXPECT_NE(a->getBuiltInParameter(ConnectorParameters::Radius), nullptr);
  EXPECT_THROW(ConnectorElem::createConduitConnector(&doc, nullptr), InvalidArgumentException);
  // A pick on a missing element counts as a bad argument here, not as an object that was not
  // found.
  Pick nowhere(ElementId(999), 0);
  EXPECT_THROW(ConnectorElem::createConduitConnector(&doc, &nowhere), InvalidArgumentException);
}

TEST_F(ConnectorTest, DataPrimaryClassificationDirectionLinksAndHost) {
  ConnectorData data;
  a->initConnectorData(data);
  expectNear(data.getOrigin(), XYZ(1, 0, 0));

  EXPECT_TRUE(a->isPrimary());
  EXPECT_FALSE(b->isPrimary());
  // The role moves: making b primary takes it away from a.
  b->assignAsPrimary();
  EXPECT_TRUE(b->isPrimary());
  EXPECT_FALSE(a->isPrimary());

  // A pipe connector accepts a piping classification and refuses an air one. The setter applies
  // the same rule and throws where the query returns false.
  EXPECT_TRUE(a->isSystemClassificationValid(SystemClassification::DomesticColdWater));
  EXPECT_FALSE(a->isSystemClassificationValid(SystemClassification::SupplyAir));
  a->setSystemClassification(SystemClassification::DomesticColdWater);
  EXPECT_EQ(a->getSystemClassification(), SystemClassification::DomesticColdWater);
  EXPECT_THROW(a->setSystemClassification(SystemClassification::SupplyAir), InvalidArgumentException);

  expectNear(a->getDirection(), XYZ(0, 0, 1));
  a->flipDirection();
  expectNear(a->getDirection(), XYZ(0, 0, -1));

  EXPECT_EQ(a->getLinkedConnectorElementForWrite(), nullptr);
  // A link is kept on both sides. Setting it on a also sets it on b, and clearing it from b clears
  // a as well. A connector cannot be linked to itself.
  a->setLinkedConnectorElement(b);
  EXPECT_EQ(a->getLinkedConnectorElementForWrite(), b);
  EXPECT_EQ(b->getLinkedConnectorElementForWrite(), a);
  b->setLinkedConnectorElement(nullptr);
  EXPECT_EQ(a->getLinkedConnectorElementForWrite(), nullptr);
  EXPECT_THROW(a->setLinkedConnectorElement(a), InvalidArgumentException);

  auto* other = doc.create<ExtrusionElem>();
  Pick otherFace(other->getId(), 2);
  // Moving to the new host places the connector again at the edge midpoint: between z = 4 and z =
  // 6 that is (0, 0, 5).
  GEdge edge(XYZ(0, 0, 4), XYZ(0, 0, 6));
  a->changeHostReference(&otherFace, &edge);
  EXPECT_EQ(a->getHostId(), other->getId());
  expectNear(a->getCoordinateSystem().getOrigin(), XYZ(0, 0, 5));

  // A domain out of range is kept as it is.
  a->setDomain(ConnectorElemDomain(static_cast<ConnectorDomainType::Enum>(7), 0));
  EXPECT_EQ(a->connectorElemDomain()->getDomainType(), 7);
}

}  // namespace
