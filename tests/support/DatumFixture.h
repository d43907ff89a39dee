#pragma once
// An application with one document holding a few views, levels, grids, a reference plane, sketch
// planes and a sketch, for the tests of the datum and sketch proxies. The application goes only
// after the finalizer thread has handed everything it was given to the hospice.

#include <memory>

#include <basekit/AString.h>
#include <clr/GC.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <geomkit/Geometry.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

struct DatumFixture {
  DatumFixture() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Datums"));
    planA = doc->create<DBViewPlan>(AString("Level 1"));
    planB = doc->create<DBViewPlan>(AString("B"));
    planC = doc->create<DBViewPlan>(AString("C"));
    section = doc->create<DBViewSection>(AString("S"));
    schedule = doc->create<DBViewSchedule>(AString("Doors"));
    level0 = Level::create(doc, 0.0);
    level1 = Level::create(doc, 12.0);
    GLine line(XYZ(0, 0, 0), XYZ(10, 0, 0));
    lineGrid = Grid::create(doc, &line);
    GArc arc(XYZ(0, 0, 0), 5.0, 0.0, 1.5);
    arcGrid = Grid::create(doc, &arc);
    refPlane = doc->create<RefPlane>(XYZ(0, 0, 0), XYZ(0, 5, 0));
    gridType = doc->create<GridAttributes>();
    floorPlane = SketchPlane::create(doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
    wallPlane = SketchPlane::create(doc, Plane(XYZ(0, 0, 0), XYZ(0, 1, 0)));
    sketch = doc->create<Sketch>(floorPlane->getId(), ElementId());
  }
  DatumFixture(const DatumFixture&) = delete;
  DatumFixture& operator=(const DatumFixture&) = delete;
  ~DatumFixture() {
    clr::GC::WaitForPendingFinalizers();
    app.reset();
  }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  DBViewPlan* planA;  // named as level0's plan view
  DBViewPlan* planB;
  DBViewPlan* planC;
  DBViewSection* section;
  DBViewSchedule* schedule;
  Level* level0;       // relative elevation 0
  Level* level1;       // relative elevation 12
  Grid* lineGrid;      // (0,0,0) to (10,0,0)
  Grid* arcGrid;       // centre (0,0,0), radius 5, 0 to 1.5 rad
  RefPlane* refPlane;  // bubble (0,0,0), free (0,5,0)
  GridAttributes* gridType;
  SketchPlane* floorPlane;  // horizontal
  SketchPlane* wallPlane;   // vertical
  Sketch* sketch;           // on floorPlane
};
