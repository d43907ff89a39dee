// Sketch edit scopes, face splitters and boundary checks of the element library.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

#include "AllNative.h"

namespace {

// A closed horizontal loop at height z with one corner on the z axis. Each side starts where the
// previous one ends, and the fourth returns to the start.
std::unique_ptr<CurveLoop> square(double z, double size = 10.0) {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(0, 0, z), XYZ(size, 0, z)));
  loop->append(std::make_unique<GLine>(XYZ(size, 0, z), XYZ(size, size, z)));
  loop->append(std::make_unique<GLine>(XYZ(size, size, z), XYZ(0, size, z)));
  loop->append(std::make_unique<GLine>(XYZ(0, size, z), XYZ(0, 0, z)));
  return loop;
}

// A square standing in the plane y = 0.
std::unique_ptr<CurveLoop> upright() {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(4, 0, 0)));
  loop->append(std::make_unique<GLine>(XYZ(4, 0, 0), XYZ(4, 0, 4)));
  loop->append(std::make_unique<GLine>(XYZ(4, 0, 4), XYZ(0, 0, 4)));
  loop->append(std::make_unique<GLine>(XYZ(0, 0, 4), XYZ(0, 0, 0)));
  return loop;
}

// A half disc on the floor: a diameter and an arc back.
std::unique_ptr<CurveLoop> halfDisc() {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(-5, 0, 0), XYZ(5, 0, 0)));
  // Angles run from 0 to pi around the origin, so the arc starts at (5, 0, 0), where the diameter
  // ends, and comes back to (-5, 0, 0).
  loop->append(std::make_unique<GArc>(XYZ(0, 0, 0), 5.0, 0.0, 3.14159265358979323846));
  return loop;
}

// Three sides of the square: the loop ends at (0, 10, 0) while it began at (0, 0, 0), so it does
// not close.
std::unique_ptr<CurveLoop> open() {
  auto loop = square(0);
  auto opened = std::make_unique<CurveLoop>();
  // The source loop keeps its curves and frees them on return, so copies are appended. relinquish
  // hands over the copy's pointer, leaving the new unique_ptr as its one owner.
  for (int32_t i = 0; i < 3; ++i) opened->append(std::unique_ptr<GCurve>(loop->at(i)->copy().relinquish()));
  return opened;
}

// Moves ownership from each unique_ptr into an Owner. A null pointer still becomes an entry, which
// the case with a missing loop depends on.
OwnerArr<CurveLoop> loops(std::vector<std::unique_ptr<CurveLoop>> from) {
  OwnerArr<CurveLoop> out;
  for (auto& loop : from) out.appendOne(Owner<CurveLoop>(loop.release()), ArrImpl::kExact);
  return out;
}

// Takes the loops by value and moves them in, because unique_ptr cannot be copied out of an
// initializer list.
template <class... L>
OwnerArr<CurveLoop> loopsOf(L... l) {
  std::vector<std::unique_ptr<CurveLoop>> v;
  (v.push_back(std::move(l)), ...);
  return loops(std::move(v));
}

// ---- Boundary checks

struct BoundaryCase {
  std::string name;
  // A function instead of finished loops: gtest copies the parameters, and vectors of unique_ptr
  // cannot be copied. It also gives each run its own loops.
  std::vector<std::unique_ptr<CurveLoop>> (*make)();
  // Expected answer of the horizontal check, and equally of the view check on plan and drafting
  // views.
  bool horizontal;
  bool onFloorPlane;  // the sketch plane z = 0
};

// gtest finds this by argument-dependent lookup and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const BoundaryCase& c, std::ostream* os) {
  *os << c.name;
}

// Calls the given functions in order and collects their loops; with no arguments the result is an
// empty boundary.
template <class... F>
std::vector<std::unique_ptr<CurveLoop>> make(F... f) {
  std::vector<std::unique_ptr<CurveLoop>> v;
  (v.push_back(f()), ...);
  return v;
}

// The cases differ in one respect at a time. RaisedSquare is horizontal but 3 above the floor
// plane; TwoHeights has loops that are each flat but lie at 0 and 3; MissingLoop shows that one
// null entry spoils an otherwise good square.
const BoundaryCase kBoundaries[] = {
    {"Empty", [] { return make(); }, false, false},
    {"OneSquare", [] { return make([] { return square(0); }); }, true, true},
    {"TwoSquaresOneHeight", [] { return make([] { return square(0); }, [] { return square(0, 3); }); }, true,
     true},
    {"HalfDisc", [] { return make(halfDisc); }, true, true},
    {"RaisedSquare", [] { return make([] { return square(3); }); }, true, false},
    {"TwoHeights", [] { return make([] { return square(0); }, [] { return square(3); }); }, false, false},
    {"Upright", [] { return make(upright); }, false, false},
    {"Open", [] { return make(open); }, false, false},
    {"MissingLoop",
     [] { return make([] { return square(0); }, [] { return std::unique_ptr<CurveLoop>(); }); }, false,
     false},
};

class BoundaryTest : public ::testing::TestWithParam<BoundaryCase> {
 protected:
  ADocument doc{AString("Boundaries")};
};

// Runs one boundary through all checks. Plan and drafting views follow the horizontal rule.
TEST_P(BoundaryTest, EachCheckAppliesItsPlane) {
  const BoundaryCase& c = GetParam();
  const OwnerArr<CurveLoop> boundary = loops(c.make());
  DBViewPlan* plan = doc.create<DBViewPlan>(AString("Plan"));
  DBViewDrafting* drafting = doc.create<DBViewDrafting>(AString("Drafting"));
  DBViewSection* section = doc.create<DBViewSection>(AString("Section"));
  SketchPlane* floor = SketchPlane::create(&doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));

  EXPECT_EQ(BoundaryValidation::isValidHorizontalBoundary(boundary), c.horizontal);
  EXPECT_EQ(BoundaryValidation::isValidBoundaryOnView(&doc, plan->getId(), boundary), c.horizontal);
  EXPECT_EQ(BoundaryValidation::isValidBoundaryOnView(&doc, drafting->getId(), boundary), c.horizontal);
  // A section view refuses even the boundaries that pass on a plan.
  EXPECT_FALSE(BoundaryValidation::isValidBoundaryOnView(&doc, section->getId(), boundary));
  // The id names an existing element that is not a view, and the answer is false, not an
  // exception.
  EXPECT_FALSE(BoundaryValidation::isValidBoundaryOnView(&doc, floor->getId(), boundary));
  EXPECT_EQ(BoundaryValidation::isValidBoundaryOnSketchPlane(floor, boundary), c.onFloorPlane);
}

INSTANTIATE_TEST_SUITE_P(Loops, BoundaryTest, ::testing::ValuesIn(kBoundaries),
                         [](const auto& info) { return info.param.name; });

TEST(BoundaryValidationTest, AnUprightLoopLiesOnAnUprightSketchPlane) {
  ADocument doc;
  SketchPlane* wall = SketchPlane::create(&doc, Plane(XYZ(0, 0, 0), XYZ(0, 1, 0)));
  // Parallel to the wall but 2 away along y. The upright square lies at y = 0, so a matching
  // normal alone is not enough.
  SketchPlane* shifted = SketchPlane::create(&doc, Plane(XYZ(0, 2, 0), XYZ(0, 1, 0)));
  const OwnerArr<CurveLoop> boundary = loopsOf(upright());
  EXPECT_TRUE(BoundaryValidation::isValidBoundaryOnSketchPlane(wall, boundary));
  EXPECT_FALSE(BoundaryValidation::isValidBoundaryOnSketchPlane(shifted, boundary));
}

TEST(BoundaryValidationTest, NullDocumentAndSketchPlaneAreRefusedByName) {
  const OwnerArr<CurveLoop> boundary = loopsOf(square(0));
  try {
    (void)BoundaryValidation::isValidBoundaryOnView(nullptr, ElementId(), boundary);
    // Reached only if nothing was thrown. The argument name is then checked because both refusals
    // use the same exception type.
    FAIL();
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(e.getArgumentName(), L"document");
  }
  try {
    (void)BoundaryValidation::isValidBoundaryOnSketchPlane(nullptr, boundary);
    FAIL();
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(e.getArgumentName(), L"sketchPlane");
  }
}

TEST(BoundaryValidationTest, ChecksConsultTheInjector) {
  FaultInjector::Guard guard;
  const OwnerArr<CurveLoop> boundary = loopsOf(square(0));
  FaultInjector::armNativeCrash("BoundaryValidation::isValidHorizontalBoundary", "boom");
  EXPECT_THROW((void)BoundaryValidation::isValidHorizontalBoundary(boundary), NativeCrash);
  // The armed fault is spent by the first call, so the same check now gives its normal answer.
  EXPECT_TRUE(BoundaryValidation::isValidHorizontalBoundary(boundary));
}

// ---- Face splitters

TEST(FaceSplitterTest, BoundariesAreCopiesInOrderWithMissingLoopsEmpty) {
  ADocument doc;
  FaceSplitter* splitter = doc.create<FaceSplitter>(ElementId(42));
  splitter->addBoundary(square(0));
  splitter->addBoundary(nullptr);
  splitter->addBoundary(halfDisc());
  EXPECT_EQ(splitter->getSplitElementId(), ElementId(42));

  // Taken after the splitter has its own curves, so the difference below counts only the copies.
  const int32_t curves = GNode::liveCount();
  {
    OwnerArr<CurveLoop> boundaries = splitter->getBoundaries();
    ASSERT_EQ(boundaries.size(), 3);
    ASSERT_TRUE(boundaries[0]);
    EXPECT_EQ(boundaries[0]->size(), 4);
    EXPECT_FALSE(boundaries[1]);
    ASSERT_TRUE(boundaries[2]);
    EXPECT_EQ(boundaries[2]->at(1)->getCurveKind(), GCurveKind::Arc);
    // Four lines from the square plus the line and arc of the half disc; the missing loop adds
    // none.
    EXPECT_EQ(GNode::liveCount(), curves + 6);
  }
  EXPECT_EQ(GNode::liveCount(), curves) << "the copies belong to the caller";
  EXPECT_EQ(doc.create<FaceSplitter>()->getBoundaries().size(), 0);
}

// ---- Sketch edit scopes

struct ScopeFixture : ::testing::Test {
  // Members are initialized in the order written. The document must come first, because the plane,
  // elements, sketches and scope below are all built from it, and the sketches also need the ids
  // of plane and floor.
  ADocument doc{AString("Sketches")};
  SketchPlane* plane = SketchPlane::create(&doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
  Element* floor = doc.create<CombinableElement>();  // has a sketch
  Element* wall = doc.create<CombinableElement>();   // has none
  Sketch* floorSketch = doc.create<Sketch>(plane->getId(), floor->getId());
  // No element has the id 999, so this sketch has an owner id that leads nowhere.
  Sketch* orphan = doc.create<Sketch>(plane->getId(), ElementId(999));
  SketchEditScope scope{&doc, AString("Edit floor")};
};

TEST_F(ScopeFixture, SupportQueriesFollowTheSketchesOfTheDocument) {
  EXPECT_TRUE(scope.isSketchEditingSupported(floorSketch->getId()));
  EXPECT_FALSE(scope.isSketchEditingSupported(orphan->getId())) << "its owner is not in the document";
  EXPECT_FALSE(scope.isSketchEditingSupported(floor->getId())) << "not a sketch";

  EXPECT_TRUE(scope.isElementWithoutSketch(wall->getId()));
  EXPECT_FALSE(scope.isElementWithoutSketch(floor->getId()));
  EXPECT_FALSE(scope.isElementWithoutSketch(floorSketch->getId())) << "a sketch itself";
  // An unknown id is answered with false; the query does not throw.
  EXPECT_FALSE(scope.isElementWithoutSketch(ElementId(12345)));

  EXPECT_TRUE(scope.isSketchEditingSupportedForSketchBasedElement(floor->getId()));
  EXPECT_FALSE(scope.isSketchEditingSupportedForSketchBasedElement(wall->getId()));
}

TEST_F(ScopeFixture, StartEditsASketchOnceAndRefusesOthers) {
  EXPECT_EQ(scope.getTransactionName(), AString("Edit floor"));
  EXPECT_THROW(scope.start(orphan->getId()), InvalidArgumentException);
  // A refused start leaves the scope idle, so the valid start that follows still works.
  EXPECT_FALSE(scope.isActive());
  scope.start(floorSketch->getId());
  EXPECT_TRUE(scope.isActive());
  EXPECT_EQ(scope.getSketchId(), floorSketch->getId());
  // Even the same sketch is refused while the scope is active. The exception type differs from the
  // one above: the state is wrong here, not the argument.
  EXPECT_THROW(scope.start(floorSketch->getId()), InvalidOperationApplicationException);
}

TEST_F(ScopeFixture, StartWithNewSketchGivesTheElementASketch) {
  // The floor already has a sketch, so it is refused as an argument.
  EXPECT_THROW(scope.startWithNewSketch(floor->getId()), InvalidArgumentException);
  // Counted after the refused call, so the one added element comes from the successful start
  // alone.
  const int32_t before = doc.getElementCount();
  scope.startWithNewSketch(wall->getId());
  EXPECT_EQ(doc.getElementCount(), before + 1);
  const Element* sketch = doc.getElement(scope.getSketchId());
  // The null test comes first, so isKindOf is never called on a missing element, and ASSERT stops
  // before the cast below.
  ASSERT_TRUE(sketch && sketch->isKindOf(Sketch::s_GetARunTimeClass()));
  EXPECT_EQ(static_cast<const Sketch*>(sketch)->ownerId(), wall->getId());
  // The query sees the new sketch at once, while the scope is still open.
  EXPECT_FALSE(scope.isElementWithoutSketch(wall->getId()));
}

TEST(SketchEditScopeTest, ConstructionRefusesNullDocumentAndEmptyName) {
  ADocument doc;
  try {
    SketchEditScope scope(nullptr, AString("T"));
    FAIL();
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(e.getArgumentName(), L"document");
  }
  try {
    SketchEditScope scope(&doc, AString());
    FAIL();
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(e.getArgumentName(), L"transactionName");
  }
}

}  // namespace
