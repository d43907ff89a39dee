#pragma once
// A document with the views, datums and sketch planes the datum tests work on.

#include <memory>

#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Site.h>
#include <corebrixdb/Views.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>

struct DatumModel {
  DatumModel();

  ADocument doc{AString("Datums")};
  DBViewPlan* planA;
  DBViewPlan* planB;
  DBViewPlan* planC;
  DBViewSection* section;
  DBViewSchedule* schedule;
  Level* level0;
  Level* level1;
  Grid* lineGrid;  // (0,0,0) to (10,0,0)
  Grid* arcGrid;
  RefPlane* refPlane;  // bubble (0,0,0), free (0,5,0)
  GridAttributes* gridType;
  SketchPlane* floorPlane;  // horizontal
  SketchPlane* wallPlane;   // vertical
};

// An open chain of two horizontal lines at height z: (0,0)-(10,0)-(10,10).
std::unique_ptr<CurveLoop> twoSegmentLoop(double z = 0.0);
