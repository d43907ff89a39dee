#pragma once
// Curve elements: one element class for every curve the database draws, the data other elements
// attach to them, the level range of an area-based load boundary line, the filter by curve-element
// type and the services of curves drawn through reference points.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/Err.h>
#include <zarpodb/FaultInjection.h>

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>
#include <crs/Set.h>

class ControlledConstDocAccess;
class ReferencePoint;
class SketchPlane;

// The kinds of curve element; the values name what a curve element is drawn as.
struct CurveElementType {
  enum Enum : int32_t {
    Invalid = 0,
    ModelCurve = 1,
    DetailCurve = 2,
    SymbolicCurve = 3,
    ReferenceLine = 4,
    SpaceSeparation = 5,
    RoomSeparation = 6,
    AreaSeparation = 7,
    CurveByPoints = 8,
    RepeatingDetail = 9,
    Insulation = 10,
    Cloud = 11,
    AreaBasedLoadBoundary = 12,
  };
};

// How a curve drawn through reference points is projected onto what hosts it.
struct CurveProjectionType {
  enum Enum : int32_t { FromTopDown = 0, ParallelToLevel = 1, FollowSurfaceUV = 2 };
};

// Data that another element attaches to the curve elements it is drawn with.
class UserElemCurveData : public AObject {
  A_DECLARE_RUNTIME_CLASS(UserElemCurveData)
 public:
  UserElemCurveData() = default;
  ~UserElemCurveData() override;
};

// Marks a curve element as a boundary curve of an area reinforcement.
class AreaReinforcementCurveData : public UserElemCurveData {
  A_DECLARE_RUNTIME_CLASS(AreaReinforcementCurveData)
 public:
  AreaReinforcementCurveData() = default;
  ~AreaReinforcementCurveData() override;

  int32_t getLayer() const noexcept { return m_layer; }
  void setLayer(int32_t layer) noexcept { m_layer = layer; }

 private:
  int32_t m_layer = 0;
};

class AreaBasedLoadBoundaryLineDataAccessor;

// One element class for every curve element: model and detail curves, symbolic curves, curves through
// reference points, area-reinforcement and area-load boundaries. It owns its geometry curve and its user
// data. Ends are numbered 0 (start) and 1 (end); any other end is refused with InvalidArgumentException.
class CurveElem : public Element {
  A_DECLARE_RUNTIME_CLASS(CurveElem)
 public:
  CurveElem() = default;
  CurveElem(int32_t curveElementType, std::unique_ptr<GCurve> curve,
            std::unique_ptr<UserElemCurveData> userData = nullptr)
      : m_curveElementType(curveElementType), m_curve(std::move(curve)), m_userData(std::move(userData)) {}
  ~CurveElem() override;

  int32_t getCurveElementType() const {
    FaultInjector::consult("CurveElem::getCurveElementType");
    return m_curveElementType;
  }
  const GCurve* getGeomCurve() const noexcept { return m_curve.get(); }
  void setGeomCurve(std::unique_ptr<GCurve> curve) noexcept { m_curve = std::move(curve); }
  const UserElemCurveData* getUserData() const noexcept { return m_userData.get(); }
  UserElemCurveData* getUserDataForWrite() noexcept { return m_userData.get(); }
  void setUserData(std::unique_ptr<UserElemCurveData> userData) noexcept { m_userData = std::move(userData); }

  // Curves of a known kind can be locked tangent to the curves they join.
  bool supportsTangentLocks() const;
  // The line styles the element may be drawn with, in ascending id order.
  crs_impl::Set<ElementId> getLineStyleIds() const;
  void setLineStyleIds(std::vector<ElementId> ids) { m_lineStyleIds = std::move(ids); }

  // Joins: a curve element joined at an end, tangentially or not. A tangent join can be locked.
  void adjoin(int32_t end, ElementId other, bool tangent);
  crs_impl::Set<ElementId> getAdjoinedCurveElements(int32_t end) const;
  bool isAdjoinedCurveElement(int32_t end, ElementId other) const;
  bool hasTangentJoin(int32_t end, ElementId other) const;
  // Whether any join at the end is tangent, so that a lock can be set there.
  bool hasTangentLocks(int32_t end) const;
  bool getTangentLock(int32_t end, ElementId other) const;
  // InvalidArgumentException when the element has no tangent join with other at the end.
  void setTangentLock(int32_t end, ElementId other, bool state);

  // A new boundary line of the document on a copy of the curve, its level range both the given
  // level; null for a curve of no known kind. InvalidArgumentException for a null document or
  // curve.
  static CurveElem* createAreaBasedLoadBoundaryLine(ADocument* document, GCurve* curve, ElementId levelId);
  // One entry per curve, in order; a curve of no known kind (or a null one) gives a null entry.
  static Arr<CurveElem*> createAreaBasedLoadBoundaryLines(ADocument* document, const Arr<GCurve*>& curves,
                                                          ElementId levelId);
  // A new accessor to the element's level range; empty for an element that is no boundary line.
  Owner<AreaBasedLoadBoundaryLineDataAccessor> getAreaBasedLoadBoundaryLineData();
  bool hasAreaBasedLoadBoundaryLineData() const noexcept { return m_levelRange.has_value(); }

  // Replaces the sketch plane and (by a copy) the curve at once; the interface's own use only.
  void setSketchPlaneAndCurve_DontCall(SketchPlane* plane, GCurve* curve);
  ElementId getSketchPlaneId() const noexcept { return m_sketchPlaneId; }

  // The state of curves through reference points (see CurveByPointsUtils).
  int32_t projectionType() const noexcept { return m_projectionType; }
  void setProjectionTypeValue(int32_t type) noexcept { m_projectionType = type; }
  bool sketchOnSurface() const noexcept { return m_sketchOnSurface; }
  void setSketchOnSurfaceValue(bool onSurface) noexcept { m_sketchOnSurface = onSurface; }
  const Pick* hostFace() const noexcept { return m_hostFace ? &*m_hostFace : nullptr; }
  void setHostFace(std::optional<Pick> face) noexcept { m_hostFace = std::move(face); }
  int32_t faceRegion() const noexcept { return m_faceRegion; }
  void setFaceRegion(int32_t region) noexcept { m_faceRegion = region; }

 private:
  friend class AreaBasedLoadBoundaryLineDataAccessor;

  struct Join {
    int32_t end;
    ElementId other;
    bool tangent;
    bool locked;
  };
  struct LevelRange {
    ElementId bottom;
    ElementId top;
  };

  const Join* findJoin(int32_t end, ElementId other) const;

  int32_t m_curveElementType = CurveElementType::ModelCurve;
  std::unique_ptr<GCurve> m_curve;
  std::unique_ptr<UserElemCurveData> m_userData;
  std::vector<ElementId> m_lineStyleIds;
  std::vector<Join> m_joins;
  std::optional<LevelRange> m_levelRange;
  ElementId m_sketchPlaneId;
  int32_t m_projectionType = CurveProjectionType::FromTopDown;
  bool m_sketchOnSurface = false;
  std::optional<Pick> m_hostFace;
  int32_t m_faceRegion = -1;
};

// The level range of an area-based load boundary line, read and written through the document
// that holds the line. Levels are compared by elevation, the range including both its ends. A
// member fails with ObjectNotFoundException once the line is no longer in the document, the
// document's closing included.
class AreaBasedLoadBoundaryLineDataAccessor : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(AreaBasedLoadBoundaryLineDataAccessor)
 public:
  AreaBasedLoadBoundaryLineDataAccessor() = default;
  AreaBasedLoadBoundaryLineDataAccessor(ADocument* document, ElementId curveElementId)
      : m_document(document), m_curveElementId(curveElementId) {}
  ~AreaBasedLoadBoundaryLineDataAccessor();

  ElementId getCurveElementId() const noexcept { return m_curveElementId; }
  ElementId getBottomLevelId() const;
  void setBottomLevelId(ElementId levelId);
  ElementId getTopLevelId() const;
  void setTopLevelId(ElementId levelId);
  bool isLevelWithinRange(ElementId levelId) const;
  bool isElevationWithinRange(double elevation) const;
  // Valid until the next call.
  const crs_impl::Set<ElementId>& getLevelIdsInRange();

 private:
  CurveElem::LevelRange& range() const;
  // InvalidArgumentException when the id names no level of the document.
  double elevationOf(ElementId levelId, const wchar_t* argument) const;

  DocumentLink m_document;
  ElementId m_curveElementId;
  std::optional<crs_impl::Set<ElementId>> m_levelIdsInRange;
};

// Passes the curve elements of one curve-element type. Allocated through the class, so that a
// failing construction is seen to give its memory back.
class CurveElementFilter : public ElementSlowFilter {
  A_DECLARE_RUNTIME_CLASS(CurveElementFilter)
 public:
  explicit CurveElementFilter(int32_t curveElementType = CurveElementType::ModelCurve, bool inverted = false);
  ~CurveElementFilter() override;
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;

  int32_t getCurveElementType() const;
  // Filters allocated and not yet given back.
  static int32_t allocationCount() noexcept;

 private:
  int32_t m_curveElementType;
};

// Services for curves drawn through reference points. The statics keep their state on the curve
// elements; an instance only names a document.
class CurveByPointsUtils : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(CurveByPointsUtils)
 public:
  CurveByPointsUtils() = default;
  explicit CurveByPointsUtils(ADocument* document) noexcept : m_pDocument(document) {}
  ~CurveByPointsUtils();

  ADocument* getDocument() const noexcept { return m_pDocument; }

  static int32_t getProjectionType(const CurveElem* curveElem);
  static void setProjectionType(CurveElem* curveElem, int32_t projectionType);
  static bool getSketchOnSurface(const CurveElem* curveElem);
  static void setSketchOnSurface(CurveElem* curveElem, bool sketchOnSurface);
  // True for a non-empty list of distinct curve elements of the document, each sketched on a
  // surface and all on the same host face.
  static bool validateCurveElementIdArrayForFaceRegions(ADocument* document, const Arr<ElementId>& ids);
  // Puts the curves in one new face region of their host face; non-zero when they do not validate.
  static Err addCurvesToFaceRegion(ADocument* document, const Arr<ElementId>& ids);
  // A copy of the face the curve is hosted by; empty when it has none.
  static Owner<Pick> getHostFace(const CurveElem* curveElem);
  // One new reference per face region of the face, in the order the regions were made.
  static OwnerArr<Pick> getFaceRegions(const ControlledConstDocAccess& access, const Pick& face);
  // Four curves through reference points around the rectangle whose opposite corners are the two
  // points (at the start point's height), and two new reference points at its other corners: the
  // curves' ids go to createdCurves (from the start point, counterclockwise seen from above), the
  // corners' to createdCorners. A rectangle without width or depth makes nothing and returns 1;
  // curves asked to follow a surface are made but, having none to follow, return 2.
  static Err createRectangle(ADocument* document, const ReferencePoint* start, const ReferencePoint* end,
                             int32_t projectionType, bool boundaryReferenceLines, bool boundaryCurvesFollowSurface,
                             Arr<ElementId>* createdCurves, Arr<ElementId>* createdCorners);
  // A new model arc from start through interior to end; null when the points are collinear.
  static CurveElem* createArcThroughPoints(ADocument* document, const ReferencePoint* start,
                                           const ReferencePoint* end, const ReferencePoint* interior);

 private:
  ADocument* m_pDocument = nullptr;
};
