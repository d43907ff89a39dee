/*
 * Builds the shared test model: views, levels, grids, a reference plane and sketch planes, created
 * in and kept by one document.
 */
#include "DatumModel.h"

DatumModel::DatumModel() {
  planA = doc.create<DBViewPlan>(AString("Level 1"));
  planB = doc.create<DBViewPlan>(AString("B"));
  planC = doc.create<DBViewPlan>(AString("C"));
  section = doc.create<DBViewSection>(AString("S"));
  schedule = doc.create<DBViewSchedule>(AString("Doors"));
  level0 = Level::create(&doc, 0.0);
  level1 = Level::create(&doc, 12.0);
  GLine line(XYZ(0, 0, 0), XYZ(10, 0, 0));
  lineGrid = Grid::create(&doc, &line);
  // The sweep is in radians: radius 5 over 1.5 gives an arc 7.5 long, the length the extents test
  // expects.
  GArc arc(XYZ(0, 0, 0), 5.0, 0.0, 1.5);
  arcGrid = Grid::create(&doc, &arc);
  refPlane = doc.create<RefPlane>(XYZ(0, 0, 0), XYZ(0, 5, 0));
  gridType = doc.create<GridAttributes>();
  floorPlane = SketchPlane::create(&doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
  // The normal (0,1,0) lies flat, which makes this plane vertical.
  wallPlane = SketchPlane::create(&doc, Plane(XYZ(0, 0, 0), XYZ(0, 1, 0)));
}

std::unique_ptr<CurveLoop> twoSegmentLoop(double z) {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(0, 0, z), XYZ(10, 0, z)));
  loop->append(std::make_unique<GLine>(XYZ(10, 0, z), XYZ(10, 10, z)));
  return loop;
}
