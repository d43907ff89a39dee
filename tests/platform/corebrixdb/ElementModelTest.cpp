/*
 * Creates elements of several families inside an ADocument, finds them again by id, reads their
 * data back and deletes them. The create call returns a plain pointer while the document keeps the
 * element, so a pointer must not be used after deleteElement. The GNode count and a ProxyLink show
 * from outside that a deleted element and its curve are really gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AllNative.h"

namespace {

// Elements of the element library live in a document like any other element.
TEST(ElementModelTest, DocumentHoldsElementsOfEveryFamily) {
  ADocument document(AString("Model"));
  Level* level = document.create<Level>(3.5);
  Grid* grid = document.create<Grid>(std::make_unique<GLine>(XYZ(), XYZ(10, 0, 0)));
  DBViewRendering* image = document.create<DBViewRendering>(AString("Render 1"));
  ModelInPlaceView* inPlace = document.create<ModelInPlaceView>();
  document.create<SpotElevation>();

  // A new document starts empty, so the count equals the five create calls, including the
  // SpotElevation whose pointer was dropped.
  EXPECT_EQ(document.getElementCount(), 5);
  EXPECT_EQ(document.getElement(level->getId()), level);
  EXPECT_EQ(level->getElevation(), 3.5);
  EXPECT_EQ(grid->getCurve()->getCurveKind(), 1);
  EXPECT_EQ(image->getName(), AString("Render 1"));
  EXPECT_TRUE(image->isKindOf(DBViewAnonDrafting::s_GetARunTimeClass()));
  EXPECT_TRUE(inPlace->isKindOf(DBView3d::s_GetARunTimeClass()));
  Element* found = document.getElement(level->getId());
  EXPECT_EQ(found->getRuntimeClass(), Level::s_GetARunTimeClass());
}

TEST(ElementModelTest, CurveElementOwnsItsCurveAndUserData) {
  const int32_t before = GNode::liveCount();
  {
    ADocument document;
    CurveElem* curve =
        document.create<CurveElem>(CurveElementType::ModelCurve, std::make_unique<GArc>(XYZ(), 1.0, 0.0, 1.0),
                                   std::make_unique<AreaReinforcementCurveData>());
    EXPECT_EQ(curve->getCurveElementType(), 1);
    EXPECT_EQ(curve->getGeomCurve()->getCurveKind(), 2);
    ASSERT_NE(curve->getUserData(), nullptr);
    EXPECT_TRUE(curve->getUserData()->isKindOf(AreaReinforcementCurveData::s_GetARunTimeClass()));
    // The arc accounts for the one extra node; the user data derives from AObject without being a
    // GNode.
    EXPECT_EQ(GNode::liveCount(), before + 1);
    EXPECT_TRUE(document.deleteElement(curve->getId()));
    // Checked while the document still lives, so it is the deletion that released the arc.
    EXPECT_EQ(GNode::liveCount(), before);
  }
}

TEST(ElementModelTest, WatchedElementLinkReadsNullOnceDeleted) {
  ADocument document;
  SketchPlane* plane = document.create<SketchPlane>(Plane(XYZ(0, 0, 1), XYZ(0, 0, 1)));
  ProxyLink link(plane->asReferenceableClass());
  EXPECT_EQ(static_cast<SketchPlane*>(static_cast<Element*>(nullptr)), nullptr);
  EXPECT_NE(link.ptr(), nullptr);
  EXPECT_EQ(plane->getPlane()->getOrigin(), XYZ(0, 0, 1));
  document.deleteElement(plane->getId());
  // From here plane dangles, and only the link may still be read.
  EXPECT_EQ(link.ptr(), nullptr);
}

}  // namespace
