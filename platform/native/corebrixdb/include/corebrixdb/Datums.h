#pragma once
#include <cstddef>
// Datum planes (levels, grids, reference planes), multi-segment grids, the element types with
// line-and-text attributes, level associations and datum leaders.
//
// Every member named below consults FaultInjector on entry as "Class::member", overloads under
// one name ("Grid::create" for both curves, "Level::getNearestLevelId" for both forms). The
// database's refusals are ApplicationException subclasses naming the argument as declared here.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/DBView.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>
#include <zarpodb/Err.h>

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>
#include <crs/Set.h>

class ADocument;

// The two ends of a datum's curve: End0 at its start, End1 at its end.
struct DatumEnds {
  enum Enum : int32_t { End0 = 0, End1 = 1 };
};

// Whether a datum's end follows its 3D (model) extents or extents of its own in a view.
struct DatumExtentType {
  enum Enum : int32_t { Model = 0, ViewSpecific = 1 };
};

struct LeaderShape {
  enum Enum : int32_t { Straight = 0, Kinked = 1, Arc = 2 };
};

// The kind numbers of the references that datums and sketch planes hand out.
struct DatumPickKind {
  enum Enum : int32_t { Plane = 1 };
};

// The leader of a datum's end: its end, its elbow, the anchor it starts from and its shape.
class Leader final : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(Leader)
  COREBRIX_LIVE_COUNT(Leader)
 public:
  Leader() = default;
  Leader(const XYZ& anchor, const XYZ& elbow, const XYZ& end,
         LeaderShape::Enum shape = LeaderShape::Kinked) noexcept
      : m_anchor(anchor), m_elbow(elbow), m_end(end), m_shape(shape) {}
  Leader(const Leader&) = default;
  ~Leader() override;
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  const XYZ& getAnchor() const noexcept { return m_anchor; }
  const XYZ& getElbow() const noexcept { return m_elbow; }
  void setElbow(const XYZ& elbow) noexcept { m_elbow = elbow; }
  const XYZ& getEnd() const noexcept { return m_end; }
  void setEnd(const XYZ& end) noexcept { m_end = end; }
  void setLeaderShape(LeaderShape::Enum shape) noexcept { m_shape = shape; }

  XYZ getEndPoint();
  // Throws InvalidArgumentException for a point that is not finite.
  void setEndPoint(const XYZ& xyz);
  XYZ getElbowPoint();
  void setElbowPoint(const XYZ& xyz);
  XYZ getAnchorPoint();
  LeaderShape::Enum getLeaderShape();

 private:
  XYZ m_anchor;
  XYZ m_elbow;
  XYZ m_end;
  LeaderShape::Enum m_shape = LeaderShape::Kinked;
};

// An element's association with a level: the level and the offset from it. A cell belongs to
// the element that holds it (see LevelAssociationHolder) and dies with it; a copy is a
// standalone value that belongs to no element.
class LevelAssociationCell : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(LevelAssociationCell)
  COREBRIX_LIVE_COUNT(LevelAssociationCell)
 public:
  // Error codes of the setters.
  static constexpr Err kErrNotALevel = 1;   // the id names no level of the owner's document
  static constexpr Err kErrBadOffset = 2;   // the offset is not finite
  static constexpr Err kErrNoDocument = 3;  // the cell belongs to no element in a document

  LevelAssociationCell() = default;
  LevelAssociationCell(ElementId levelId, double offset) noexcept : m_levelId(levelId), m_offset(offset) {}
  LevelAssociationCell(const LevelAssociationCell& other) noexcept
      : AObject(other), ReferenceableClass(other), m_levelId(other.m_levelId), m_offset(other.m_offset) {}
  ~LevelAssociationCell() override;

  ElementId getLevelId() const noexcept { return m_levelId; }
  // The element that holds the cell; null for a standalone cell.
  Element* getOwner() const noexcept { return m_pOwner; }

  ElementId getAssociatedLevel();
  Err setAssociatedLevel(const ElementId& levelId);
  double getLevelOffset() const;
  Err setLevelOffset(double offset);

  // The cell the element holds, or null; throws InvalidArgumentException for a null element.
  static LevelAssociationCell* getLevelAssociationData(Element* element);

 private:
  friend class LevelAssociationHolder;
  ElementId m_levelId;
  double m_offset = 0.0;
  Element* m_pOwner = nullptr;
};

// The part of an element that can be associated with a level: it owns at most one cell.
class LevelAssociationHolder {
 public:
  LevelAssociationHolder() noexcept = default;
  LevelAssociationHolder(const LevelAssociationHolder&) = delete;
  LevelAssociationHolder& operator=(const LevelAssociationHolder&) = delete;

  LevelAssociationCell* getLevelAssociation() const noexcept { return m_pCell.get(); }
  // Replaces the element's cell with a new one (watchers of the old one see it die).
  LevelAssociationCell* associateWithLevel(ElementId levelId, double offset);
  // Destroys the cell; false when there is none.
  bool dropLevelAssociation() noexcept;

 protected:
  ~LevelAssociationHolder();

 private:
  virtual Element* associatedElement() noexcept = 0;
  std::unique_ptr<LevelAssociationCell> m_pCell;
};

// The planes that levels, grids and reference planes are kinds of; it carries a name, and per
// view of its document the display of each end's bubble, each end's extent type, the curve of
// its view-specific extents and each end's leader. Members that take a view refuse a null view,
// a view of another document and a view in which the datum cannot be visible.
class DatumPlane : public Element {
  A_DECLARE_RUNTIME_CLASS(DatumPlane)
 public:
  DatumPlane() = default;
  ~DatumPlane() override;

  const AString& getName() const noexcept { return m_name; }
  void setName(const AString& name) { m_name = name; }

  // Bubbles: an end has a bubble when the datum's class puts one there; a new datum shows the
  // bubble of End0 and hides the one of End1 in every view.
  void showBubbleInView(DatumEnds::Enum datumEnd, const DBView* view) const;
  void hideBubbleInView(DatumEnds::Enum datumEnd, const DBView* view) const;
  bool getDisplayBubble(DatumEnds::Enum datumEnd, const DBView* view) const;
  bool hasBubbleForAPI(DatumEnds::Enum datumEnd, const DBView* view) const;
  // Not in schedules, drafting views or sheets (levels not in plan views either).
  bool isVisibleInView(const DBView* view) const;

  DatumExtentType::Enum getDatumExtentTypeInView(DatumEnds::Enum datumEnd, const DBView* view);
  void setDatumExtentType(DatumEnds::Enum datumEnd, const DBView* view,
                          DatumExtentType::Enum extentMode) const;
  // Grows the 3D extents over the document's model (a grid's vertical extents cover every level).
  void maximize3DExtents();

  // Model: the datum's 3D curve (none for a level until one is set). ViewSpecific: the view's own
  // curve, or the 3D curve while the view has none. Copies that the caller owns.
  OwnerArr<GCurve> getCurvesInView(DatumExtentType::Enum extentMode, const DBView* view);
  // Model replaces the 3D curve; ViewSpecific gives the view its own curve and turns both ends'
  // extents in the view to ViewSpecific.
  void setCurveInView(DatumExtentType::Enum extentMode, const DBView* view, const GCurve* curve);
  // A bounded line or arc of non-zero length, horizontal for levels and grids, of the kind of
  // the datum's 3D curve when it has one.
  bool isCurveValidInView(DatumExtentType::Enum extentMode, const DBView* view, const GCurve* curve) const;

  // The other views of the document of the same class as `view` in which the datum can be
  // visible.
  crs_impl::Set<ElementId> getPropagationViews(DBView* view);
  // Copies the datum's display in `view` (bubbles, extent types, view curve, leaders) to each of
  // the views, which must all be propagation views of `view`.
  void propagateToViews(DBView* view, const crs_impl::Set<ElementId>& parallelViews);

  // A leader is valid at an end that has a bubble when its points are finite, it starts at that
  // end of the datum's curve in the view, and its end point differs from its anchor.
  bool isLeaderValidForAPI(DatumEnds::Enum datumEnd, const DBView* view, Leader* leader) const;
  // A copy of the end's leader in the view, or an empty owner when there is none.
  Owner<Leader> getLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view);
  // Stores a copy of a valid leader at the end.
  void setLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view, Leader* pLeader);
  // Adds a kinked leader from the end of the datum's curve and returns a copy; refused at an end
  // without a bubble, or one that already has a leader.
  Owner<Leader> addLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view);

  // The plane the datum lies in, or an empty owner when it lies in none (a curved grid).
  virtual Owner<Plane> getDatumPlaneGeometry() const;

 protected:
  // The 3D curve, null when there is none. Subclasses that own their curve replace both.
  virtual const GCurve* getModelCurve() const { return m_pModelCurve.get(); }
  virtual void replaceModelCurve(std::unique_ptr<GCurve> curve) { m_pModelCurve = std::move(curve); }
  virtual bool hasBubbleAt(DatumEnds::Enum) const noexcept { return true; }
  virtual bool canBeVisibleIn(const DBView& view) const noexcept;
  // Whether the datum's curves must lie in a horizontal plane.
  virtual bool needsHorizontalCurves() const noexcept { return true; }
  virtual void grow3DExtents() {}

 private:
  struct ViewDisplay {
    ViewDisplay();
    ViewDisplay(const ViewDisplay& other);
    ~ViewDisplay();
    std::array<bool, 2> bubble;
    std::array<DatumExtentType::Enum, 2> extent;
    std::unique_ptr<GCurve> curve;
    std::array<std::unique_ptr<Leader>, 2> leaders;
  };

  // The view's display, made with the defaults on first use.
  ViewDisplay& display(const DBView& view) const;
  const DBView& checkView(const DBView* view, bool mustBeVisible = true) const;
  const GCurve* curveAtEnd(DatumEnds::Enum datumEnd, const DBView& view) const;

  AString m_name;
  std::unique_ptr<GCurve> m_pModelCurve;
  mutable std::map<int64_t, ViewDisplay> m_views;
};

class Level : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(Level)
 public:
  Level() = default;
  explicit Level(double elevation) noexcept : m_elevation(elevation) {}
  ~Level() override;

  // The elevation above the project base point: the height of the document's project base point
  // (its first unshared BasePoint; 0 without one) plus the relative elevation.
  double getElevation() const;
  double getRelativeElevation() const;
  // The stored value, for the library's own rules (consults nothing).
  double relativeElevation() const noexcept { return m_elevation; }
  // Throws InvalidArgumentException for a value that is not finite.
  void setRelativeElevation(double elevation);

  // A new level of the document, at the relative elevation, named "Level <n>" after the count of
  // the document's levels.
  static Level* create(ADocument* document, double elevation);
  // The level whose elevation is nearest (the lowest id among equals), the invalid id when the
  // document has none; the second form writes elevation - that level's elevation (0 without one).
  static ElementId getNearestLevelId(const ADocument* document, double elevation);
  static ElementId getNearestLevelId(const ADocument* document, double elevation, double* offset);

  // A reference to the level's plane; empty while the level is in no document.
  Owner<Pick> getPlaneReference();
  // The plan view named as the level is, the invalid id when there is none.
  ElementId findAssociatedPlanViewId() const;

  Owner<Plane> getDatumPlaneGeometry() const override;

 protected:
  bool canBeVisibleIn(const DBView& view) const noexcept override;

 private:
  double m_elevation = 0.0;  // relative
};

// A grid line, owning its curve (a line or an arc), with vertical extents.
class Grid : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(Grid)
 public:
  Grid() = default;
  explicit Grid(std::unique_ptr<GCurve> curve) noexcept : m_curve(std::move(curve)) {}
  ~Grid() override;

  const GCurve* getCurve() const noexcept { return m_curve.get(); }

  bool getIsCurved() const;
  // A new grid of the document along a copy of the curve, which must be horizontal and of
  // non-zero length (an arc of positive radius and span).
  static Grid* create(ADocument* document, const GLine* line);
  static Grid* create(ADocument* document, const GArc* arc);

  double getBottom() const noexcept { return m_bottom; }
  double getTop() const noexcept { return m_top; }
  // Throws InvalidArgumentException unless both are finite and bottom < top.
  void setVerticalExtentsForAPI(double bottom, double top);
  // The grid seen in its own elevation: u along the curve (0 to its length), v from bottom to top.
  Outline getExtentsForAPI();

  Owner<Plane> getDatumPlaneGeometry() const override;

 protected:
  const GCurve* getModelCurve() const override { return m_curve.get(); }
  void replaceModelCurve(std::unique_ptr<GCurve> curve) override { m_curve = std::move(curve); }
  void grow3DExtents() override;

 private:
  std::unique_ptr<GCurve> m_curve;
  double m_bottom = 0.0;
  double m_top = 30.0;
};

// A reference plane through the line from its bubble end to its free end, containing the cut
// vector; the bubble sits at the bubble end (End0) only.
class RefPlane : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(RefPlane)
 public:
  RefPlane() = default;
  RefPlane(const XYZ& bubbleEnd, const XYZ& freeEnd) noexcept : m_bubbleEnd(bubbleEnd), m_freeEnd(freeEnd) {}
  ~RefPlane() override;

  // The ends must stay finite, apart, and off the cut vector's direction.
  XYZ getBubbleEnd() const;
  void setBubbleEnd(XYZ newBubbleEnd);
  XYZ getFreeEnd() const;
  void setFreeEnd(XYZ newFreeEnd);
  // Unit (free end - bubble end) x cut vector.
  XYZ getNormal() const;
  // Unit from the bubble end to the free end; setting it keeps the bubble end and the length.
  XYZ getDirection() const;
  void setDirection(XYZ newDir);
  const XYZ& getCutVector() const noexcept { return m_cutVector; }
  // Origin at the bubble end, x along the direction.
  Owner<Plane> getPlaneForAPI();
  // A reference to the plane; empty while the plane is in no document.
  Owner<Pick> getReference();
  // Turns the normal around.
  void flip();

  Owner<Plane> getDatumPlaneGeometry() const override;

 protected:
  const GCurve* getModelCurve() const override;
  void replaceModelCurve(std::unique_ptr<GCurve> curve) override;
  bool hasBubbleAt(DatumEnds::Enum datumEnd) const noexcept override { return datumEnd == DatumEnds::End0; }
  bool needsHorizontalCurves() const noexcept override { return false; }

 private:
  XYZ m_bubbleEnd;
  XYZ m_freeEnd{1, 0, 0};
  XYZ m_cutVector{0, 0, 1};
  mutable std::unique_ptr<GLine> m_pLine;  // the ends as a curve, made when asked for
};

// A grid of several segments, each a grid of its own, with the text they show.
class GridChain : public Element {
  A_DECLARE_RUNTIME_CLASS(GridChain)
 public:
  GridChain() = default;
  ~GridChain() override;

  void addGridId(ElementId id) { m_gridIds.push_back(id); }
  // Every id added, also of grids deleted since (consults nothing).
  const std::vector<ElementId>& segmentIds() const noexcept { return m_gridIds; }

  AString getText();
  // Throws InvalidArgumentException for an empty text.
  void setText(AString text);
  // The segments still in the document, ascending.
  crs_impl::Set<ElementId> getGridIds();

  // One grid per curve of the loop, of the grid type, then the chain over them; returns its id.
  static ElementId create(ADocument* document, ElementId typeId, const CurveLoop* curveLoop,
                          ElementId sketchPlaneId);
  // The chain the grid is a segment of, the invalid id when it is none's.
  static ElementId getMultiSegementGridId(const Grid* grid);
  static bool areGridsInSameMultiSegmentGrid(const Grid* grid1, const Grid* grid2);
  // A sketch plane of the document whose plane is horizontal.
  static bool isValidSketchPlaneId(ADocument* document, ElementId elemId);
  // At least two horizontal lines or arcs at one height, unbroken from one to the next, with
  // the last not returning to the first.
  static bool isValidCurveLoop(const CurveLoop* curveLoop);

 private:
  std::vector<ElementId> m_gridIds;
  AString m_text;
};

// Element types that carry line and text attributes.
class LineAndTextAttrSymbol : public ElementType {
  A_DECLARE_RUNTIME_CLASS(LineAndTextAttrSymbol)
 public:
  LineAndTextAttrSymbol() = default;
  ~LineAndTextAttrSymbol() override;
};

class GridAttributes : public LineAndTextAttrSymbol {
  A_DECLARE_RUNTIME_CLASS(GridAttributes)
 public:
  GridAttributes() = default;
  ~GridAttributes() override;
};

class LevelAttributes : public LineAndTextAttrSymbol {
  A_DECLARE_RUNTIME_CLASS(LevelAttributes)
 public:
  LevelAttributes() = default;
  ~LevelAttributes() override;
};
