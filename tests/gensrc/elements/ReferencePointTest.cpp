// The placement kinds of a reference point: what each `apply` hands to the point, every way it
// fails (nothing handed over, every geometry reference, plane reference, candidate sketch plane
// and data object released), the plane kind's rotation and sketch plane, and the setters' type
// tests.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <basekitapi/UVProxy.h>
#include <clr/String.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/ReferencePoints.h>
#include <dbapi/DocumentProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundationnative/ApplicationException.h>
#include <geomkitapi/ReferenceProxy.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/GeomRef.h>

#include "Source/APIReferencePointProxy.h"
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "support/DatumFixture.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ArgumentExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;

// The kind value that `reference` passes to Pick. The edge setters demand this one and the face
// setters demand kSurface; the scene also builds a reference of kind 0, which neither of those
// tests accepts.
constexpr int32_t kLinear = 1;
constexpr int32_t kSurface = 2;
// Joined with a class and member name, this must equal the function name in a thrown failure's
// FunctionId exactly, just as kUnit must equal its file. Moving or renaming the tested code
// therefore breaks the comparisons below.
const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";
const std::string kUnit = "Source/APIReferencePointProxy.cpp";

using testkit::expectThrow;
using testkit::utf8;

// No pointer to the new Pick is kept here; the proxy is its only holder. Nothing checks that the
// element or index exists, which is how the scene builds references that fail only once they are
// resolved.
Ref<ReferenceProxy> reference(ElementId element, int32_t index, int32_t kind) {
  return clr::gcnew<ReferenceProxy>(new Pick(element, index, kind), true);
}

// The value is not checked against any curve at this point. A normalized parameter of 1.5 or an
// angle for a straight line can be built, and is refused only when the edge kind is applied.
Ref<PointLocationOnCurveProxy> location(PointOnCurveMeasurementTypeProxy type, double value) {
  return clr::gcnew<PointLocationOnCurveProxy>(type, value, PointOnCurveMeasureFromProxy::Beginning);
}

// Everything a failing apply could leave behind, counted before and compared after.
struct Census {
  // The element count and the placement belong to the given document and point, while the other
  // counters are static and cover the whole process. Two censuses are comparable only if both are
  // taken within one test with the same scene alive. A new data class has to join the sum, or a
  // leak of it would go unnoticed.
  static Census take(const ADocument& doc, const ReferencePoint& point) {
    return {doc.getElementCount(),
            point.getPointElementReference(),
            GeomRef::liveCount(),
            PlaneRef::liveCount(),
            SketchPlane::liveCount(),
            PointOnSketchData::allocationCount() + PointOnCurveElementData::allocationCount() +
                PointOnEdgeData::allocationCount() + PointOnFaceData::allocationCount() +
                PointOnEdgeFaceIntersectionData::allocationCount() +
                PointOnEdgeEdgeIntersectionData::allocationCount() + PointRelativeToPointData::allocationCount()};
  }
  // Member-wise equality compares the placement by address, so a point that received a new object
  // with the same contents still counts as changed.
  friend bool operator==(const Census&, const Census&) = default;
  // The test framework prints both sides through this when a comparison fails, so a field missing
  // here could make a census fail without showing the difference.
  friend std::ostream& operator<<(std::ostream& os, const Census& c) {
    return os << "elements " << c.elements << ", reference " << c.reference << ", geomRefs " << c.geomRefs
              << ", planeRefs " << c.planeRefs << ", sketchPlanes " << c.sketchPlanes << ", data " << c.data;
  }

  // `take` fills these by position. The counts share one type, so reordering them without
  // reordering the braces there would compile and silently mix up the numbers.
  int32_t elements;
  // Kept for its address only and never dereferenced through the census, so it may outlive the
  // object it names.
  const PointElementReference* reference;
  int32_t geomRefs;
  int32_t planeRefs;
  int32_t sketchPlanes;
  int32_t data;
};

// A document with a level off the floor plane, a curve element, imported geometry (a curve, an edge, a solid) and a
// reference point placed once, with references to each.
struct Scene : DatumFixture {
  // The elements come first because the references below are built from their ids and node
  // indexes. A derived test may rely on each reference differing from a working one in just the
  // way its name is used in the failure tables.
  Scene() {
    // A straight line, so a location by normalized parameter fits it while a location by angle
    // does not; one failure row depends on that.
    curveNative = doc->create<CurveElem>(CurveElementType::ModelCurve,
                                         std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    imported = doc->create<ImportedGeometryElem>();
    // The returned node index is what a reference needs to address this piece of geometry. A bare
    // line and an edge are both added because the edge kind builds a different data class for
    // each.
    curveNode = imported->addNode(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(0, 4, 0)));
    edgeNode = imported->addNode(std::make_unique<GEdge>(XYZ(0, 0, 0), XYZ(1, 0, 0)));
    solidNode = imported->addNode(std::make_unique<GBRep>());
    host = doc->create<ReferencePoint>(XYZ(1, 1, 0));
    point = doc->create<ReferencePoint>(XYZ(2, 2, 0));
    // The point gets a placement without going through any `apply`. A failing `apply` can then be
    // checked for keeping the old placement, which a point starting with none could not show so
    // clearly.
    PointElement::setPointElementReference(point, new PointOnSketchData(floorPlane->getId(), UV(), 0), nullptr,
                                           false);
    document = clr::gcnew<DocumentProxy>(doc);
    // `relinquish` gives up the smart pointer's hold, so the proxy can take the raw pointer
    // without a second release. This plane belongs to a level and has no sketch plane of its own
    // yet; the next one already is a sketch plane. The two take different paths through the plane
    // kind.
    levelPlane = clr::gcnew<ReferenceProxy>(level1->getPlaneReference().relinquish(), true);
    sketchPlane = clr::gcnew<ReferenceProxy>(floorPlane->getPlaneReference().relinquish(), true);
    curve = reference(curveNative->getId(), 0, kLinear);
    importedCurve = reference(imported->getId(), curveNode, kLinear);
    importedEdge = reference(imported->getId(), edgeNode, kLinear);
    face = reference(imported->getId(), solidNode, kSurface);
    hostPoint = reference(host->getId(), 0, 0);
    // No element of the scene has this id, so the lookup of the element itself fails.
    missing = reference(ElementId(987654), 0, kLinear);
    // The element exists here but index -1 names no node in it, so the failure comes one step
    // later than for `missing`.
    unresolvable = reference(imported->getId(), -1, kLinear);
    // Built from a valid element and node and then disposed, so the lost pick is the sole reason
    // this reference fails.
    released = reference(imported->getId(), edgeNode, kLinear);
    released->Dispose();
    // The two coordinates differ, so code that swapped u and v would be caught.
    uv = clr::gcnew<UVProxy>(0.25, 0.75);
    xvec = clr::gcnew<UVProxy>(1.0, 0.0);
  }

  // Raw pointers to elements of the document. After `deleteElement` on one of them, neither it nor
  // its id may be read through this pointer again.
  CurveElem* curveNative;
  ImportedGeometryElem* imported;
  int32_t curveNode, edgeNode, solidNode;
  ReferencePoint* host;
  ReferencePoint* point;
  Ref<DocumentProxy> document;
  Ref<ReferenceProxy> levelPlane, sketchPlane, curve, importedCurve, importedEdge, face, hostPoint, missing,
      unresolvable, released;
  Ref<UVProxy> uv, xvec;
};

// ---- What apply hands over

struct ReferencePointTest : ::testing::Test {
  FaultInjector::Guard guard;
  Scene s;

  // Yields null when the point holds no placement or one of another class, so a single ASSERT on
  // the result checks presence and type before the members are read.
  template <class D>
  const D* placed() const {
    return dynamic_cast<const D*>(s.point->getPointElementReference());
  }
};

TEST_F(ReferencePointTest, EachKindHandsOverItsOwnDataObject) {
  const auto at = location(PointOnCurveMeasurementTypeProxy::NormalizedCurveParameter, 0.5);

  // A curve element is recorded by its element id. The imported line in the next step gives the
  // same data class, but with a geometry reference and `isOnCurveElement` false.
  EXPECT_TRUE(clr::gcnew<PointOnEdgeProxy>(s.curve, at)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointOnCurveElementData>());
  EXPECT_TRUE(placed<PointOnCurveElementData>()->isOnCurveElement());
  EXPECT_EQ(placed<PointOnCurveElementData>()->getCurveElementId(), s.curveNative->getId());
  EXPECT_EQ(placed<PointOnCurveElementData>()->getLocation().getValue(), 0.5);

  EXPECT_TRUE(clr::gcnew<PointOnEdgeProxy>(s.importedCurve, at)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointOnCurveElementData>());
  EXPECT_FALSE(placed<PointOnCurveElementData>()->isOnCurveElement());
  EXPECT_EQ(placed<PointOnCurveElementData>()->getGeomRef(), GeomRef(s.imported->getId(), s.curveNode));

  // The same proxy class now yields PointOnEdgeData, since the node is an edge and not a bare
  // curve. The choice follows the geometry found, as all three references carry the kind kLinear.
  EXPECT_TRUE(clr::gcnew<PointOnEdgeProxy>(s.importedEdge, at)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointOnEdgeData>());
  EXPECT_EQ(placed<PointOnEdgeData>()->getGeomRef(), GeomRef(s.imported->getId(), s.edgeNode));

  EXPECT_TRUE(clr::gcnew<PointOnFaceProxy>(s.face, s.uv)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointOnFaceData>());
  EXPECT_EQ(placed<PointOnFaceData>()->getFace().getIndex(), s.solidNode);
  EXPECT_EQ(placed<PointOnFaceData>()->getUV().u, 0.25);
  EXPECT_EQ(placed<PointOnFaceData>()->getUV().v, 0.75);

  // The last argument has to arrive as the orientation flag. It is true here because a false
  // result could not be told from a default.
  EXPECT_TRUE(clr::gcnew<PointOnEdgeFaceIntersectionProxy>(s.importedEdge, s.face, true)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointOnEdgeFaceIntersectionData>());
  EXPECT_EQ(placed<PointOnEdgeFaceIntersectionData>()->getEdge(), GeomRef(s.imported->getId(), s.edgeNode));
  EXPECT_EQ(placed<PointOnEdgeFaceIntersectionData>()->getFace(), GeomRef(s.imported->getId(), s.solidNode));
  EXPECT_TRUE(placed<PointOnEdgeFaceIntersectionData>()->getOrientWithEdge());

  // Any reference type will do for two edges.
  EXPECT_TRUE(clr::gcnew<PointOnEdgeEdgeIntersectionProxy>(s.face, s.importedEdge)->apply(s.doc, s.point));
  // The face was passed first, so the first edge must carry the solid's node index; swapped
  // arguments would show the edge node instead.
  ASSERT_TRUE(placed<PointOnEdgeEdgeIntersectionData>());
  EXPECT_EQ(placed<PointOnEdgeEdgeIntersectionData>()->getEdge1(), GeomRef(s.imported->getId(), s.solidNode));
  EXPECT_FALSE(placed<PointOnEdgeEdgeIntersectionData>()->getFlipped());

  // The proxy takes nothing but the host reference, so the identity offset and the relative flag
  // are values that `apply` supplies itself.
  EXPECT_TRUE(clr::gcnew<PointRelativeToPointProxy>(s.hostPoint)->apply(s.doc, s.point));
  ASSERT_TRUE(placed<PointRelativeToPointData>());
  EXPECT_EQ(placed<PointRelativeToPointData>()->getHostPoint(), GeomRef(s.host->getId(), 0));
  EXPECT_EQ(placed<PointRelativeToPointData>()->getOffset(), Trf());
  EXPECT_TRUE(placed<PointRelativeToPointData>()->isRelative());
}

TEST_F(ReferencePointTest, EachApplyBuildsNewDataAndThePointFreesTheOldOnce) {
  // The scene's first placement is sketch data, so it does not count here. From this baseline the
  // first `apply` adds one; the second adds one and frees one, leaving live + 1. Placing the host
  // as well gives live + 2, and deleting both points returns to live.
  const int32_t live = PointOnFaceData::liveCount();
  const auto onFace = clr::gcnew<PointOnFaceProxy>(s.face, s.uv);
  ASSERT_TRUE(onFace->apply(s.doc, s.point));
  const PointElementReference* first = s.point->getPointElementReference();
  ASSERT_TRUE(onFace->apply(s.doc, s.point));
  // Comparing addresses relies on the new data being built while the old is still held; had the
  // old been freed first, the allocator could return the same address.
  EXPECT_NE(s.point->getPointElementReference(), first);
  EXPECT_EQ(PointOnFaceData::liveCount(), live + 1);
  ASSERT_TRUE(onFace->apply(s.doc, s.host));
  EXPECT_EQ(PointOnFaceData::liveCount(), live + 2);
  s.doc->deleteElement(s.point->getId());
  s.doc->deleteElement(s.host->getId());
  EXPECT_EQ(PointOnFaceData::liveCount(), live);
}

// ---- The plane kind

struct Rotation {
  // Components of the X vector. The expected angle is the vector's direction measured from the u
  // axis: (1, 1) gives pi/4 and (-1, 0) gives pi. A zero vector has no direction, so the rotation
  // must stay as it was.
  double u, v;
  bool pinned;
  double expected;  // NaN: left as it was
};

// The test framework finds this by argument-dependent lookup when it lists parameters; without it
// the struct would be printed as raw bytes.
void PrintTo(const Rotation& r, std::ostream* os) {
  *os << "(" << r.u << ", " << r.v << ")" << (r.pinned ? " pinned" : "");
}

class PlaneRotationTest : public ::testing::TestWithParam<Rotation> {
 protected:
  FaultInjector::Guard guard;
  Scene s;
};

TEST_P(PlaneRotationTest, TheXVectorSetsTheRotationWhateverTheHandOverAnswers) {
  const Rotation& r = GetParam();
  // Differs from every angle in the table, so a rotation left alone cannot be mistaken for one
  // that was set.
  constexpr double kBefore = 0.3;
  // The rotation and the pin are set before the placement and the data count are read, so the
  // comparison covers only what `apply` does.
  s.point->setRotationAngle(kBefore);
  s.point->setPinned(r.pinned);
  const PointElementReference* before = s.point->getPointElementReference();
  const int32_t data = PointOnSketchData::liveCount();

  // The offset differs from the 0 of the placement the scene made, so reading 1.5 back proves that
  // the new data is in place.
  const auto onPlane = clr::gcnew<PointOnPlaneProxy>(s.sketchPlane, s.uv, clr::gcnew<UVProxy>(r.u, r.v), 1.5);
  // A pinned point answers false, yet the next check still expects the new angle, so a false
  // return does not mean that the point is untouched.
  EXPECT_EQ(onPlane->apply(s.doc, s.point), !r.pinned);

  // NaN equals nothing, not even itself, so the marker has to be recognised with `isnan` before an
  // angle is compared.
  EXPECT_NEAR(s.point->getRotationAngle(), std::isnan(r.expected) ? kBefore : r.expected, 1e-12);
  if (r.pinned) {
    // The pinned point kept its placement and the new data was freed.
    EXPECT_EQ(s.point->getPointElementReference(), before);
    EXPECT_EQ(PointOnSketchData::liveCount(), data);
  } else {
    const auto* placed = dynamic_cast<const PointOnSketchData*>(s.point->getPointElementReference());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->getSketchPlaneId(), s.floorPlane->getId());
    EXPECT_EQ(placed->getPosition().u, 0.25);
    EXPECT_EQ(placed->getOffset(), 1.5);
  }
}

// NaN can never be a real expected angle, whereas 0 would be the valid answer for a vector along
// u.
constexpr double kUnchanged = std::numeric_limits<double>::quiet_NaN();
// The same four vectors run unpinned and then pinned, so the rotation is checked separately from
// whether the placement was accepted.
INSTANTIATE_TEST_SUITE_P(
    XVectors, PlaneRotationTest,
    ::testing::Values(Rotation{0, 0, false, kUnchanged}, Rotation{0, 1, false, std::numbers::pi / 2},
                      Rotation{-1, 0, false, std::numbers::pi}, Rotation{1, 1, false, std::numbers::pi / 4},
                      Rotation{0, 0, true, kUnchanged}, Rotation{0, 1, true, std::numbers::pi / 2},
                      Rotation{-1, 0, true, std::numbers::pi}, Rotation{1, 1, true, std::numbers::pi / 4}));

TEST_F(ReferencePointTest, APlaneReferenceThatIsASketchPlaneCreatesNothing) {
  const Census before = Census::take(*s.doc, *s.point);
  ASSERT_TRUE(clr::gcnew<PointOnPlaneProxy>(s.sketchPlane, s.uv, s.xvec, 0.0)->apply(s.doc, s.point));
  const Census after = Census::take(*s.doc, *s.point);
  // The fields are compared one by one because a successful `apply` replaces the placement, so the
  // two censuses as a whole can never be equal.
  EXPECT_EQ(after.elements, before.elements);
  EXPECT_EQ(after.sketchPlanes, before.sketchPlanes);
  EXPECT_EQ(after.planeRefs, before.planeRefs);
  EXPECT_EQ(after.geomRefs, before.geomRefs);
}

TEST_F(ReferencePointTest, ADatumPlaneGetsOneSketchPlaneAndSketchAndTheCandidatesAreFreed) {
  const Census before = Census::take(*s.doc, *s.point);
  const auto onLevel = clr::gcnew<PointOnPlaneProxy>(s.levelPlane, s.uv, s.xvec, 0.0);
  ASSERT_TRUE(onLevel->apply(s.doc, s.point));
  const auto* placed = dynamic_cast<const PointOnSketchData*>(s.point->getPointElementReference());
  ASSERT_TRUE(placed);
  const auto* chosen = dynamic_cast<SketchPlane*>(s.doc->getElement(placed->getSketchPlaneId()));
  ASSERT_TRUE(chosen);
  // The level lies off the floor plane, so the existing sketch plane does not fit and a new one
  // has to be made.
  EXPECT_NE(chosen, s.floorPlane);
  Census after = Census::take(*s.doc, *s.point);
  EXPECT_EQ(after.elements, before.elements + 2);  // the sketch plane and its sketch
  EXPECT_EQ(after.sketchPlanes, before.sketchPlanes + 1);
  // Plane and geometry references are needed only during `apply`, so their counts return to the
  // start even though two elements were added.
  EXPECT_EQ(after.planeRefs, before.planeRefs);
  EXPECT_EQ(after.geomRefs, before.geomRefs);

  // Again: the sketch plane on that plane is reused, the new candidate freed.
  ASSERT_TRUE(onLevel->apply(s.doc, s.point));
  EXPECT_EQ(dynamic_cast<const PointOnSketchData*>(s.point->getPointElementReference())->getSketchPlaneId(),
            chosen->getId());
  after = Census::take(*s.doc, *s.point);
  EXPECT_EQ(after.elements, before.elements + 2);
  EXPECT_EQ(after.sketchPlanes, before.sketchPlanes + 1);
  EXPECT_EQ(after.planeRefs, before.planeRefs);
}

TEST_F(ReferencePointTest, PlaneReferenceValidity) {
  EXPECT_TRUE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.levelPlane));
  EXPECT_TRUE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.sketchPlane));
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.released));
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.missing));
  // The level exists and its own plane reference is accepted further down, so the index -1 is what
  // makes this one invalid.
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, reference(s.level0->getId(), -1, 1)));
  // Resolves, but to no plane.
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.curve));
  // The same proxy is tested before and after its element is deleted. Validity is thus worked out
  // against the document on each call, and an earlier true answer must not be cached.
  const Ref<ReferenceProxy> level0 = clr::gcnew<ReferenceProxy>(s.level0->getPlaneReference().relinquish(), true);
  ASSERT_TRUE(PointOnPlaneProxy::IsValidPlaneReference(s.document, level0));
  s.doc->deleteElement(s.level0->getId());
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, level0));
  // Armed last, since the earlier checks need plane evaluation to work. The level plane was
  // accepted at the top of this test, so the false answer comes from the injected error: it is
  // reported as invalid and not thrown, and the plane reference is still released.
  FaultInjector::armError("PlaneRef::evaluatePlane", 4);
  const int32_t planeRefs = PlaneRef::liveCount();
  EXPECT_FALSE(PointOnPlaneProxy::IsValidPlaneReference(s.document, s.levelPlane));
  EXPECT_EQ(PlaneRef::liveCount(), planeRefs);
}

// ---- Every failure of apply

struct ApplyFailure {
  // Also serves as the test name, so it must be unique and consist of letters, digits or
  // underscores.
  std::string name;
  // Deferred, because the table is built before any test has its scene; each test calls it with
  // its own.
  std::function<Ref<PointElementReferenceProxy>(Scene&)> make;
  std::string kind;  // the class that throws
  // Searched for inside the type's implementation name, so the plain class name is enough whatever
  // the compiler puts around it.
  std::string exception;
  std::string argument;  // empty: not an argument failure
  std::string message;   // empty: the converter's
  // Counts what stays in the document after the failure, added to the census taken before. Zero
  // means that the document must be exactly as it was.
  int32_t elementsLeft = 0;
  int32_t sketchPlanesLeft = 0;
};

void PrintTo(const ApplyFailure& f, std::ostream* os) {
  *os << f.name;
}

const std::string kNoPlane = "Not a valid plane reference. Check IsValidPlaneReference before calling.";
const std::string kInvalidGeomRef = "Invalid GeomRef";
const std::string kNoGeomRef = "No GeomRef";

std::vector<ApplyFailure> applyFailures() {
  using MT = PointOnCurveMeasurementTypeProxy;
  // Takes a pointer to a Scene member, so a row can name a reference before any scene exists. The
  // inner lambda captures by copy because it is called long after this one has returned.
  const auto edge = [](Ref<ReferenceProxy> Scene::*ref, MT type, double value) {
    return [=](Scene& s) -> Ref<PointElementReferenceProxy> {
      return clr::gcnew<PointOnEdgeProxy>(s.*ref, location(type, value));
    };
  };
  // The flags swap the position or the X vector for a null handle, so a row can fail on one field
  // while the plane and the other field are good.
  const auto plane = [](Ref<ReferenceProxy> Scene::*ref, bool position, bool xvec) {
    return [=](Scene& s) -> Ref<PointElementReferenceProxy> {
      return clr::gcnew<PointOnPlaneProxy>(s.*ref, position ? s.uv : Ref<UVProxy>(), xvec ? s.xvec : Ref<UVProxy>(),
                                           0.0);
    };
  };
  const auto edgeFace = [](Ref<ReferenceProxy> Scene::*a, Ref<ReferenceProxy> Scene::*b) {
    return [=](Scene& s) -> Ref<PointElementReferenceProxy> {
      return clr::gcnew<PointOnEdgeFaceIntersectionProxy>(s.*a, s.*b, false);
    };
  };
  const auto edgeEdge = [](Ref<ReferenceProxy> Scene::*a, Ref<ReferenceProxy> Scene::*b) {
    return [=](Scene& s) -> Ref<PointElementReferenceProxy> {
      return clr::gcnew<PointOnEdgeEdgeIntersectionProxy>(s.*a, s.*b);
    };
  };
  const auto relative = [](Ref<ReferenceProxy> Scene::*a) {
    return [=](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointRelativeToPointProxy>(s.*a); };
  };
  const std::string arg = "ArgumentExceptionProxy", null = "ArgumentNullExceptionProxy",
                    internal = "InternalExceptionProxy", invalid = "InvalidOperationExceptionProxy";
  const MT normalized = MT::NormalizedCurveParameter;
  // Columns follow the field order of ApplyFailure. Rows that break the second of two references
  // matter in their own way: the first has been good up to then, so the census shows whether it
  // was released. EdgeInvalidLocation uses 1.5 as a normalized parameter where other tests succeed
  // with 0.5.
  return {
      {"PlaneMissing", plane(&Scene::missing, true, true), "PointOnPlaneProxy", arg, "planeRef", kNoPlane},
      {"PlaneWithoutPick", plane(&Scene::released, true, true), "PointOnPlaneProxy", arg, "planeRef", kNoPlane},
      {"PlaneNotAPlane", plane(&Scene::curve, true, true), "PointOnPlaneProxy", arg, "planeRef", kNoPlane},
      // The sketch plane and its sketch, made before the fields are converted, stay.
      {"PlaneNullPosition", plane(&Scene::levelPlane, false, true), "PointOnPlaneProxy", null, "m_position", "", 2,
       1},
      {"PlaneNullXVec", plane(&Scene::levelPlane, true, false), "PointOnPlaneProxy", null, "m_xvec", "", 2, 1},
      {"EdgeMissing", edge(&Scene::missing, normalized, 0.5), "PointOnEdgeProxy", internal, "", kInvalidGeomRef},
      {"EdgeWithoutPick", edge(&Scene::released, normalized, 0.5), "PointOnEdgeProxy", internal, "",
       kInvalidGeomRef},
      {"EdgeUnresolvable", edge(&Scene::unresolvable, normalized, 0.5), "PointOnEdgeProxy", internal, "",
       kInvalidGeomRef},
      {"EdgeWithoutNode",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         // Index 0 of this curve element is the one `s.curve` uses successfully; with index 1 the
         // element is found but no geometry is.
         return clr::gcnew<PointOnEdgeProxy>(reference(s.curveNative->getId(), 1, kLinear),
                                             location(MT::NormalizedCurveParameter, 0.5));
       },
       "PointOnEdgeProxy", internal, "", kInvalidGeomRef},
      {"EdgeNullLocation",
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnEdgeProxy>(s.curve, nullptr); },
       "PointOnEdgeProxy", internal, "", "Invalid ManagedToNative conversion of location."},
      {"EdgeInvalidLocation", edge(&Scene::importedEdge, normalized, 1.5), "PointOnEdgeProxy", arg,
       "locationOnCurve",
       "The PointLocationOnCurve properties are not valid for the given curve or edge assigned to this reference "
       "point."},
      {"EdgeAngleOnALine", edge(&Scene::curve, MT::Angle, 0.5), "PointOnEdgeProxy", arg, "locationOnCurve",
       "The PointLocationOnCurve properties are not valid for the given curve or edge assigned to this reference "
       "point."},
      {"FaceWithoutPick",
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnFaceProxy>(s.released, s.uv); },
       "PointOnFaceProxy", arg, "reference", "The face reference holds no geometry reference."},
      {"EdgeFaceFirstMissing", edgeFace(&Scene::missing, &Scene::face), "PointOnEdgeFaceIntersectionProxy", internal,
       "", kNoGeomRef},
      {"EdgeFaceSecondWithoutPick", edgeFace(&Scene::importedEdge, &Scene::released),
       "PointOnEdgeFaceIntersectionProxy", internal, "", kNoGeomRef},
      {"EdgeFaceSecondUnresolvable", edgeFace(&Scene::importedEdge, &Scene::unresolvable),
       "PointOnEdgeFaceIntersectionProxy", internal, "", kNoGeomRef},
      {"EdgeEdgeFirstUnresolvable", edgeEdge(&Scene::unresolvable, &Scene::importedEdge),
       "PointOnEdgeEdgeIntersectionProxy", internal, "", kNoGeomRef},
      {"EdgeEdgeSecondMissing", edgeEdge(&Scene::importedEdge, &Scene::missing), "PointOnEdgeEdgeIntersectionProxy",
       internal, "", kNoGeomRef},
      {"RelativeMissing", relative(&Scene::missing), "PointRelativeToPointProxy", internal, "", kNoGeomRef},
      {"RelativeWithoutPick", relative(&Scene::released), "PointRelativeToPointProxy", internal, "", kNoGeomRef},
      {"RelativeUnresolvable", relative(&Scene::unresolvable), "PointRelativeToPointProxy", internal, "",
       kNoGeomRef},
  };
}

class ApplyFailureTest : public ::testing::TestWithParam<ApplyFailure> {
 protected:
  FaultInjector::Guard guard;
  Scene s;
};

TEST_P(ApplyFailureTest, ThrowsItsOwnExceptionAndHandsNothingOver) {
  const ApplyFailure& f = GetParam();
  // The proxy is made before the census, so whatever its construction allocates is not charged to
  // `apply`.
  const Ref<PointElementReferenceProxy> kind = f.make(s);
  const Census before = Census::take(*s.doc, *s.point);
  // The expected class is known only as a string, so the exception is caught by its base and then
  // identified by name.
  try {
    kind->apply(s.doc, s.point);
    ADD_FAILURE() << "nothing thrown";
  } catch (const ExceptionProxy& e) {
    const std::string thrown = typeid(e).name();
    EXPECT_NE(thrown.find(f.exception), std::string::npos) << thrown;
    // Null-argument rows have to land here too: they name an argument, and the other branch
    // accepts only rows that name none.
    if (const auto* argument = dynamic_cast<const ArgumentExceptionProxy*>(&e))
      EXPECT_EQ(utf8(argument->get_ArgName()), f.argument);
    else
      EXPECT_TRUE(f.argument.empty());
    // With an empty message the text belongs to the converter, which embeds the name of the
    // calling `apply` in it; only that part is checked. Otherwise the whole text must match.
    if (!f.message.empty()) {
      EXPECT_EQ(utf8(e.get_Message()), f.message);
      // The kinds' own failures name their unit and member; a converter's names its own.
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + f.kind + "::apply");
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), kUnit);
      // The exact line is left open so that editing the source does not break the test.
      EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
    } else {
      EXPECT_NE(utf8(e.get_Message()).find(kNs + f.kind + "::apply"), std::string::npos) << utf8(e.get_Message());
    }
  }
  // For PlaneNullPosition this expects two more elements and one more sketch plane, with
  // everything else unchanged. Since the placement address is part of the comparison, it also
  // proves that the point kept its old placement.
  Census expected = before;
  expected.elements += f.elementsLeft;
  expected.sketchPlanes += f.sketchPlanesLeft;
  EXPECT_EQ(Census::take(*s.doc, *s.point), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApplyFailureTest, ::testing::ValuesIn(applyFailures()),
                         [](const ::testing::TestParamInfo<ApplyFailure>& info) { return info.param.name; });

// Native failures inside apply pass unconverted; what was built is freed.
struct NativeFailure {
  // Doubles as the fault injector's key and must match the armed name exactly; a misspelt one
  // would arm nothing that `apply` reaches, and the expected exception would not come.
  std::string member;
  std::function<Ref<PointElementReferenceProxy>(Scene&)> make;
};

void PrintTo(const NativeFailure& f, std::ostream* os) {
  *os << f.member;
}

class ApplyNativeFailureTest : public ::testing::TestWithParam<NativeFailure> {
 protected:
  FaultInjector::Guard guard;
  Scene s;
};

TEST_P(ApplyNativeFailureTest, PassesUnconvertedAndLeaksNothing) {
  const NativeFailure& f = GetParam();
  const Ref<PointElementReferenceProxy> kind = f.make(s);
  const Census before = Census::take(*s.doc, *s.point);
  // Both native exception types are tried in turn on the same proxy, so the second attempt also
  // shows that a failed `apply` leaves the proxy usable. One census after both is enough, as a
  // leak from either would remain visible.
  FaultInjector::armNativeCrash(f.member, "refused");
  EXPECT_THROW(kind->apply(s.doc, s.point), NativeCrash);
  FaultInjector::armApplicationException(f.member, L"refused");
  EXPECT_THROW(kind->apply(s.doc, s.point), ApplicationException);
  EXPECT_EQ(Census::take(*s.doc, *s.point), before);
}

std::vector<NativeFailure> nativeFailures() {
  // A lambda and not a shared proxy, so each test creates its own location when it runs; the rows
  // that use it hold a copy.
  const auto at = [] { return location(PointOnCurveMeasurementTypeProxy::NormalizedCurveParameter, 0.5); };
  return {
      {"PointOnSketchData::PointOnSketchData",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         return clr::gcnew<PointOnPlaneProxy>(s.sketchPlane, s.uv, s.xvec, 0.0);
       }},
      {"chooseSketchPlane",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         // The level plane is used because it needs a new sketch plane. The failure strikes while
         // one is being chosen, and the unchanged census demands that no candidate and no element
         // remain.
         return clr::gcnew<PointOnPlaneProxy>(s.levelPlane, s.uv, s.xvec, 0.0);
       }},
      {"PointOnCurveElementData::PointOnCurveElementData",
       [=](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnEdgeProxy>(s.curve, at()); }},
      {"PointOnEdgeData::PointOnEdgeData",
       [=](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnEdgeProxy>(s.importedEdge, at()); }},
      {"PointLocationOnCurve::isValidLocationOnCurve",
       [=](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnEdgeProxy>(s.curve, at()); }},
      {"PointOnFaceData::PointOnFaceData",
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnFaceProxy>(s.face, s.uv); }},
      {"PointOnEdgeFaceIntersectionData::PointOnEdgeFaceIntersectionData",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         // Both geometry references exist by the time the data constructor fails, so each of them
         // has to be released.
         return clr::gcnew<PointOnEdgeFaceIntersectionProxy>(s.importedEdge, s.face, true);
       }},
      {"PointOnEdgeEdgeIntersectionData::PointOnEdgeEdgeIntersectionData",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         return clr::gcnew<PointOnEdgeEdgeIntersectionProxy>(s.importedEdge, s.importedCurve);
       }},
      {"PointRelativeToPointData::PointRelativeToPointData",
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointRelativeToPointProxy>(s.hostPoint); }},
      {"PointElement::setPointElementReference",
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         // Here the data object is complete and only the hand-over fails, so the census checks
         // that it does not get lost between `apply` and the point.
         return clr::gcnew<PointRelativeToPointProxy>(s.hostPoint);
       }},
  };
}

INSTANTIATE_TEST_SUITE_P(Kinds, ApplyNativeFailureTest, ::testing::ValuesIn(nativeFailures()),
                         [](const ::testing::TestParamInfo<NativeFailure>& info) {
                           // Test names may not contain colons, so
                           // "PointOnEdgeData::PointOnEdgeData" becomes
                           // "PointOnEdgeData__PointOnEdgeData".
                           std::string name = info.param.member;
                           for (char& ch : name)
                             if (ch == ':') ch = '_';
                           return name;
                         });

// ---- Accessors and the setters' type tests

struct Setter {
  std::string name;  // class::member as failures name it
  // Because 0 stands for no test, this table cannot describe a setter that demands kind 0.
  int32_t required;  // 0: no type test
  std::function<Ref<PointElementReferenceProxy>(Scene&)> make;
  // Setter and getter work on the base class so that one test can drive every kind; `as` restores
  // the concrete type inside each lambda.
  std::function<void(PointElementReferenceProxy&, const Ref<ReferenceProxy>&)> set;
  std::function<Ref<ReferenceProxy>(PointElementReferenceProxy&)> get;
};

void PrintTo(const Setter& s, std::ostream* os) {
  *os << s.name;
}

// A cast to a reference throws `std::bad_cast` on a mismatch, so a row that pairs the wrong class
// fails at once instead of using a null pointer.
template <class K>
K& as(PointElementReferenceProxy& p) {
  return dynamic_cast<K&>(p);
}

std::vector<Setter> setters() {
  using EF = PointOnEdgeFaceIntersectionProxy;
  using EE = PointOnEdgeEdgeIntersectionProxy;
  // Every kind starts with a reference of kind 0, which no type test accepts.
  return {
      {"PointOnEdgeProxy::SetEdgeReference", kLinear,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnEdgeProxy>(s.hostPoint, nullptr); },
       [](auto& p, auto& r) { as<PointOnEdgeProxy>(p).SetEdgeReference(r); },
       [](auto& p) { return as<PointOnEdgeProxy>(p).GetEdgeReference(); }},
      {"PointOnFaceProxy::SetFaceReference", kSurface,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointOnFaceProxy>(s.hostPoint, s.uv); },
       [](auto& p, auto& r) { as<PointOnFaceProxy>(p).SetFaceReference(r); },
       [](auto& p) { return as<PointOnFaceProxy>(p).GetFaceReference(); }},
      {"PointOnEdgeFaceIntersectionProxy::SetEdgeReference", kLinear,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<EF>(s.hostPoint, s.hostPoint, false); },
       [](auto& p, auto& r) { as<EF>(p).SetEdgeReference(r); }, [](auto& p) { return as<EF>(p).GetEdgeReference(); }},
      {"PointOnEdgeFaceIntersectionProxy::SetFaceReference", kSurface,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<EF>(s.hostPoint, s.hostPoint, false); },
       [](auto& p, auto& r) { as<EF>(p).SetFaceReference(r); }, [](auto& p) { return as<EF>(p).GetFaceReference(); }},
      {"PointOnEdgeEdgeIntersectionProxy::SetEdgeReference1", 0,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<EE>(s.hostPoint, s.hostPoint); },
       [](auto& p, auto& r) { as<EE>(p).SetEdgeReference1(r); }, [](auto& p) { return as<EE>(p).GetEdgeReference1(); }},
      {"PointOnEdgeEdgeIntersectionProxy::SetEdgeReference2", 0,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<EE>(s.hostPoint, s.hostPoint); },
       [](auto& p, auto& r) { as<EE>(p).SetEdgeReference2(r); }, [](auto& p) { return as<EE>(p).GetEdgeReference2(); }},
      {"PointRelativeToPointProxy::SetHostPointReference", 0,
       [](Scene& s) -> Ref<PointElementReferenceProxy> { return clr::gcnew<PointRelativeToPointProxy>(s.hostPoint); },
       [](auto& p, auto& r) { as<PointRelativeToPointProxy>(p).SetHostPointReference(r); },
       [](auto& p) { return as<PointRelativeToPointProxy>(p).GetHostPointReference(); }},
      {"PointOnPlaneProxy::SetPlaneReference", 0,
       [](Scene& s) -> Ref<PointElementReferenceProxy> {
         // A point reference is no plane, yet the constructor takes it, and the setter has no type
         // test either; a plane is looked for only in `apply`.
         return clr::gcnew<PointOnPlaneProxy>(s.hostPoint, s.uv, s.xvec, 0.0);
       },
       [](auto& p, auto& r) { as<PointOnPlaneProxy>(p).SetPlaneReference(r); },
       [](auto& p) { return as<PointOnPlaneProxy>(p).GetPlaneReference(); }},
  };
}

class SetterTest : public ::testing::TestWithParam<Setter> {
 protected:
  FaultInjector::Guard guard;
  Scene s;
};

TEST_P(SetterTest, ATypeTestRefusesOtherTypesAndKeepsTheOldReference) {
  const Setter& setter = GetParam();
  const Ref<PointElementReferenceProxy> kind = setter.make(s);
  // For an edge setter, 0 is refused, 1 is stored and 2 is refused again, which must leave the
  // reference stored in the second round. For a face setter the first two are refused and the
  // starting reference survives until the third.
  for (const int32_t type : {0, kLinear, kSurface}) {
    // Read anew in each round, because an accepted reference becomes the old one for the next.
    const Ref<ReferenceProxy> old = setter.get(*kind);
    // Element and node stay the same in every round and only the kind varies, so a refusal can
    // have no other cause.
    const Ref<ReferenceProxy> offered = reference(s.imported->getId(), s.edgeNode, type);
    if (setter.required == 0 || type == setter.required) {
      setter.set(*kind, offered);
      // Compares the proxies' addresses: the setter must keep the very object offered, not an
      // equal copy.
      EXPECT_EQ(setter.get(*kind).get(), offered.get()) << "type " << type;
      continue;
    }
    auto e = expectThrow<ArgumentExceptionProxy>([&] { setter.set(*kind, offered); });
    EXPECT_EQ(utf8(e.get_ArgName()), "reference");
    EXPECT_EQ(utf8(e.get_Message()), setter.required == kLinear
                                         ? "Must have ElementReferenceType of REFERENCE_TYPE_LINEAR"
                                         : "Must have ElementReferenceType of REFERENCE_TYPE_SURFACE");
    ASSERT_TRUE(e.get_FunctionId());
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + setter.name);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), kUnit);
    EXPECT_EQ(setter.get(*kind).get(), old.get()) << "type " << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SetterTest, ::testing::ValuesIn(setters()),
                         [](const ::testing::TestParamInfo<Setter>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ':') ch = '_';
                           return name;
                         });

TEST_F(ReferencePointTest, AccessorsReturnTheHeldProxiesAndConstructorsTestNothing) {
  // A surface reference is accepted by the edge kind's constructor.
  const auto at = location(PointOnCurveMeasurementTypeProxy::SegmentLength, 1.0);
  const auto onEdge = clr::gcnew<PointOnEdgeProxy>(s.face, at);
  EXPECT_EQ(onEdge->GetEdgeReference().get(), s.face.get());
  EXPECT_EQ(onEdge->get_LocationOnCurve().get(), at.get());

  const auto onPlane = clr::gcnew<PointOnPlaneProxy>(s.levelPlane, s.uv, s.xvec, 2.0);
  EXPECT_EQ(onPlane->get_Position().get(), s.uv.get());
  EXPECT_EQ(onPlane->get_XVec().get(), s.xvec.get());
  EXPECT_EQ(onPlane->get_Offset(), 2.0);
  // The two vectors trade places, so a setter that wrote to the wrong field would leave the old
  // object behind and fail the check.
  onPlane->set_Position(s.xvec);
  onPlane->set_XVec(s.uv);
  onPlane->set_Offset(-1.0);
  EXPECT_EQ(onPlane->get_Position().get(), s.xvec.get());
  EXPECT_EQ(onPlane->get_XVec().get(), s.uv.get());
  EXPECT_EQ(onPlane->get_Offset(), -1.0);

  // A linear reference in the face kind goes through, since only the setter tests the type.
  // Nothing here calls `apply`, so the mismatch is never resolved.
  const auto onFace = clr::gcnew<PointOnFaceProxy>(s.curve, s.uv);
  EXPECT_EQ(onFace->get_UV().get(), s.uv.get());
  onFace->set_UV(s.xvec);
  EXPECT_EQ(onFace->get_UV().get(), s.xvec.get());

  // The face stands in the edge position and the curve in the face position; both are kept as
  // given, where the matching setters would refuse them.
  const auto edgeFace = clr::gcnew<PointOnEdgeFaceIntersectionProxy>(s.face, s.curve, true);
  EXPECT_TRUE(edgeFace->get_OrientWithEdge());
  edgeFace->set_OrientWithEdge(false);
  EXPECT_FALSE(edgeFace->get_OrientWithEdge());
  EXPECT_EQ(edgeFace->GetEdgeReference().get(), s.face.get());
}

// ---- A turn refused after the hand-over ------------------------------------------------------

// The plane kind turns the point after handing its data over: a refused turn reaches the caller,
// the point keeping the new placement and its old rotation.
TEST_F(ReferencePointTest, ARefusedTurnKeepsTheNewPlacementAndTheOldRotation) {
  constexpr double kBefore = 0.3;
  s.point->setRotationAngle(kBefore);
  const auto turned = clr::gcnew<UVProxy>(0.0, 1.0);
  const auto placedAt = [&](double offset) {
    const auto* data = dynamic_cast<const PointOnSketchData*>(s.point->getPointElementReference());
    return data && data->getSketchPlaneId() == s.floorPlane->getId() && data->getOffset() == offset;
  };

  FaultInjector::armNativeCrash("PointElement::setRotationAngle", "refused");
  EXPECT_THROW(clr::gcnew<PointOnPlaneProxy>(s.sketchPlane, s.uv, turned, 1.5)->apply(s.doc, s.point), NativeCrash);
  EXPECT_TRUE(placedAt(1.5));
  EXPECT_EQ(s.point->getRotationAngle(), kBefore);

  FaultInjector::armApplicationException("PointElement::setRotationAngle", L"refused");
  EXPECT_THROW(clr::gcnew<PointOnPlaneProxy>(s.sketchPlane, s.uv, turned, 2.5)->apply(s.doc, s.point),
               ApplicationException);
  EXPECT_TRUE(placedAt(2.5));
  EXPECT_EQ(s.point->getRotationAngle(), kBefore);
}

}  // namespace
