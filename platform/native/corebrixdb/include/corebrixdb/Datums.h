#pragma once
// Datum planes (levels, grids, reference planes), multi-segment grids, the element types with
// line-and-text attributes, level associations and datum leaders.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Geometry.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

// The planes that levels, grids and reference planes are kinds of; it carries a name.
class DatumPlane : public Element {
  A_DECLARE_RUNTIME_CLASS(DatumPlane)
 public:
  DatumPlane() = default;
  ~DatumPlane() override;

  const AString& getName() const noexcept { return m_name; }
  void setName(const AString& name) { m_name = name; }

 private:
  AString m_name;
};

class Level : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(Level)
 public:
  Level() = default;
  explicit Level(double elevation) noexcept : m_elevation(elevation) {}
  ~Level() override;

  // Relative to the project's base point; the project elevation adds the base's offset.
  double getElevation() const noexcept { return m_elevation; }
  void setElevation(double elevation) noexcept { m_elevation = elevation; }

 private:
  double m_elevation = 0.0;
};

// A grid line, owning its curve.
class Grid : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(Grid)
 public:
  Grid() = default;
  explicit Grid(std::unique_ptr<GCurve> curve) noexcept : m_curve(std::move(curve)) {}
  ~Grid() override;

  const GCurve* getCurve() const noexcept { return m_curve.get(); }

 private:
  std::unique_ptr<GCurve> m_curve;
};

class RefPlane : public DatumPlane {
  A_DECLARE_RUNTIME_CLASS(RefPlane)
 public:
  RefPlane() = default;
  RefPlane(const XYZ& bubbleEnd, const XYZ& freeEnd) noexcept : m_bubbleEnd(bubbleEnd), m_freeEnd(freeEnd) {}
  ~RefPlane() override;

  const XYZ& getBubbleEnd() const noexcept { return m_bubbleEnd; }
  const XYZ& getFreeEnd() const noexcept { return m_freeEnd; }

 private:
  XYZ m_bubbleEnd;
  XYZ m_freeEnd{1, 0, 0};
};

// A grid of several segments, each a grid of its own.
class GridChain : public Element {
  A_DECLARE_RUNTIME_CLASS(GridChain)
 public:
  GridChain() = default;
  ~GridChain() override;

  const std::vector<ElementId>& getGridIds() const noexcept { return m_gridIds; }
  void addGridId(ElementId id) { m_gridIds.push_back(id); }

 private:
  std::vector<ElementId> m_gridIds;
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

// An element's association with a level: the level and the offset from it.
class LevelAssociationCell : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(LevelAssociationCell)
  COREBRIX_LIVE_COUNT(LevelAssociationCell)
 public:
  LevelAssociationCell() = default;
  LevelAssociationCell(ElementId levelId, double offset) noexcept : m_levelId(levelId), m_offset(offset) {}
  LevelAssociationCell(const LevelAssociationCell&) = default;
  ~LevelAssociationCell() override;

  ElementId getLevelId() const noexcept { return m_levelId; }
  double getLevelOffset() const noexcept { return m_offset; }
  void setLevelOffset(double offset) noexcept { m_offset = offset; }

 private:
  ElementId m_levelId;
  double m_offset = 0.0;
};

// The leader of a datum's end: its end, its elbow and the anchor it starts from.
class Leader final : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(Leader)
  COREBRIX_LIVE_COUNT(Leader)
 public:
  Leader() = default;
  Leader(const XYZ& anchor, const XYZ& elbow, const XYZ& end) noexcept
      : m_anchor(anchor), m_elbow(elbow), m_end(end) {}
  Leader(const Leader&) = default;
  ~Leader() override;
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  const XYZ& getAnchor() const noexcept { return m_anchor; }
  const XYZ& getElbow() const noexcept { return m_elbow; }
  void setElbow(const XYZ& elbow) noexcept { m_elbow = elbow; }
  const XYZ& getEnd() const noexcept { return m_end; }
  void setEnd(const XYZ& end) noexcept { m_end = end; }

 private:
  XYZ m_anchor;
  XYZ m_elbow;
  XYZ m_end;
};
