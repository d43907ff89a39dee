#pragma once
// Geometric objects. GNode is the root of everything a geometry query hands out; curves report
// their kind through one non-virtual query, so a classifier reads a field rather than testing
// classes. Every node counts its live instances, so owners can be checked for releasing once.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/Values.h>

#include <Owner.h>

class GNode : public AObject {
  A_DECLARE_RUNTIME_CLASS(GNode)
 public:
  GNode() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  GNode(const GNode& other) noexcept : AObject(other) { s_live.fetch_add(1, std::memory_order_relaxed); }
  GNode& operator=(const GNode&) noexcept = default;
  ~GNode() override;

  // Live nodes of every geometry class in the process.
  static int32_t liveCount() noexcept { return s_live.load(std::memory_order_relaxed); }

 private:
  static std::atomic<int32_t> s_live;
};

// The kinds a curve reports; other values are possible for curves of other classes.
struct GCurveKind {
  enum Enum : int32_t { Unknown = 0, Line = 1, Arc = 2, Ellipse = 3, HermiteSpline = 4, NurbSpline = 5 };
};

class GCurve : public GNode {
  A_DECLARE_RUNTIME_CLASS(GCurve)
 public:
  explicit GCurve(int32_t kind = GCurveKind::Unknown) noexcept : m_kind(kind) {}
  ~GCurve() override;

  int32_t getCurveKind() const noexcept { return m_kind; }

  // A copy of the most derived curve class that the kind names (a bare GCurve for other kinds).
  Owner<GCurve> copy() const;
  // The point at the start (0) or the end (1) of a bounded curve; false when the curve has no
  // such point (an unknown kind, a spline without points, an end other than 0 or 1).
  bool tryGetEndPoint(int32_t end, XYZ& point) const;

 private:
  int32_t m_kind;
};

class GLine : public GCurve {
  A_DECLARE_RUNTIME_CLASS(GLine)
 public:
  GLine() noexcept : GCurve(GCurveKind::Line) {}
  GLine(const XYZ& start, const XYZ& end) noexcept : GCurve(GCurveKind::Line), m_start(start), m_end(end) {}
  ~GLine() override;

  const XYZ& getStart() const noexcept { return m_start; }
  const XYZ& getEnd() const noexcept { return m_end; }
  double getLength() const noexcept;
  Owner<GLine> copy() const { return Owner<GLine>(new GLine(*this)); }

 private:
  XYZ m_start;
  XYZ m_end;
};

// A circular arc in the plane through the centre spanned by xAxis and yAxis (unit vectors),
// from startAngle to endAngle in radians.
class GArc : public GCurve {
  A_DECLARE_RUNTIME_CLASS(GArc)
 public:
  GArc() noexcept : GCurve(GCurveKind::Arc) {}
  GArc(const XYZ& center, double radius, double startAngle, double endAngle, const XYZ& xAxis = XYZ(1, 0, 0),
       const XYZ& yAxis = XYZ(0, 1, 0)) noexcept
      : GCurve(GCurveKind::Arc),
        m_center(center),
        m_radius(radius),
        m_startAngle(startAngle),
        m_endAngle(endAngle),
        m_xAxis(xAxis),
        m_yAxis(yAxis) {}
  ~GArc() override;

  const XYZ& getCenter() const noexcept { return m_center; }
  double getRadius() const noexcept { return m_radius; }
  double getStartAngle() const noexcept { return m_startAngle; }
  double getEndAngle() const noexcept { return m_endAngle; }
  const XYZ& getXAxis() const noexcept { return m_xAxis; }
  const XYZ& getYAxis() const noexcept { return m_yAxis; }
  XYZ getPointAt(double angle) const noexcept;
  XYZ getStartPoint() const noexcept { return getPointAt(m_startAngle); }
  XYZ getEndPoint() const noexcept { return getPointAt(m_endAngle); }
  double getLength() const noexcept;
  Owner<GArc> copy() const { return Owner<GArc>(new GArc(*this)); }

 private:
  XYZ m_center;
  double m_radius = 1.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
  XYZ m_xAxis{1, 0, 0};
  XYZ m_yAxis{0, 1, 0};
};

class GEllipse : public GCurve {
  A_DECLARE_RUNTIME_CLASS(GEllipse)
 public:
  GEllipse() noexcept : GCurve(GCurveKind::Ellipse) {}
  GEllipse(const XYZ& center, double xRadius, double yRadius, double startAngle, double endAngle) noexcept
      : GCurve(GCurveKind::Ellipse),
        m_center(center),
        m_xRadius(xRadius),
        m_yRadius(yRadius),
        m_startAngle(startAngle),
        m_endAngle(endAngle) {}
  ~GEllipse() override;

  const XYZ& getCenter() const noexcept { return m_center; }
  double getXRadius() const noexcept { return m_xRadius; }
  double getYRadius() const noexcept { return m_yRadius; }
  double getStartAngle() const noexcept { return m_startAngle; }
  double getEndAngle() const noexcept { return m_endAngle; }

 private:
  XYZ m_center;
  double m_xRadius = 1.0;
  double m_yRadius = 1.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

class GHermiteSpline : public GCurve {
  A_DECLARE_RUNTIME_CLASS(GHermiteSpline)
 public:
  GHermiteSpline() noexcept : GCurve(GCurveKind::HermiteSpline) {}
  explicit GHermiteSpline(std::vector<XYZ> points)
      : GCurve(GCurveKind::HermiteSpline), m_points(std::move(points)) {}
  ~GHermiteSpline() override;

  const std::vector<XYZ>& getPoints() const noexcept { return m_points; }

 private:
  std::vector<XYZ> m_points;
};

class GNurbSpline : public GCurve {
  A_DECLARE_RUNTIME_CLASS(GNurbSpline)
 public:
  GNurbSpline() noexcept : GCurve(GCurveKind::NurbSpline) {}
  GNurbSpline(int32_t degree, std::vector<XYZ> controlPoints)
      : GCurve(GCurveKind::NurbSpline), m_degree(degree), m_controlPoints(std::move(controlPoints)) {}
  ~GNurbSpline() override;

  int32_t getDegree() const noexcept { return m_degree; }
  const std::vector<XYZ>& getControlPoints() const noexcept { return m_controlPoints; }

 private:
  int32_t m_degree = 3;
  std::vector<XYZ> m_controlPoints;
};

// A solid; only its volume so far.
class GBRep : public GNode {
  A_DECLARE_RUNTIME_CLASS(GBRep)
 public:
  explicit GBRep(double volume = 0.0) noexcept : m_volume(volume) {}
  ~GBRep() override;

  double getVolume() const noexcept { return m_volume; }
  Owner<GBRep> copy() const { return Owner<GBRep>(new GBRep(*this)); }

 private:
  double m_volume;
};

// An edge of a solid, between two vertices.
class GEdge : public GNode {
  A_DECLARE_RUNTIME_CLASS(GEdge)
 public:
  GEdge() noexcept = default;
  GEdge(const XYZ& start, const XYZ& end) noexcept : m_start(start), m_end(end) {}
  ~GEdge() override;

  const XYZ& getStart() const noexcept { return m_start; }
  const XYZ& getEnd() const noexcept { return m_end; }

 private:
  XYZ m_start;
  XYZ m_end;
};

// A topological edge of a model's geometry, named by its index; references resolve to it.
class Edge : public AObject {
  A_DECLARE_RUNTIME_CLASS(Edge)
 public:
  explicit Edge(int32_t index = -1) noexcept : m_index(index) {}
  ~Edge() override;

  int32_t getIndex() const noexcept { return m_index; }

 private:
  int32_t m_index;
};

class Plane : public AObject {
  A_DECLARE_RUNTIME_CLASS(Plane)
 public:
  Plane() noexcept = default;
  Plane(const XYZ& origin, const XYZ& normal, const XYZ& xVec = XYZ(1, 0, 0)) noexcept
      : m_origin(origin), m_normal(normal), m_xVec(xVec) {}
  ~Plane() override;

  const XYZ& getOrigin() const noexcept { return m_origin; }
  const XYZ& getNormal() const noexcept { return m_normal; }
  const XYZ& getXVec() const noexcept { return m_xVec; }
  // normal x xVec: the third axis of the plane's right-handed frame.
  XYZ getYVec() const noexcept;
  // Finite, with a unit normal and a unit x direction perpendicular to it.
  bool isValid() const noexcept;
  Owner<Plane> copy() const { return Owner<Plane>(new Plane(*this)); }

 private:
  XYZ m_origin;
  XYZ m_normal{0, 0, 1};
  XYZ m_xVec{1, 0, 0};
};

// A sequence of curves, which it owns.
class CurveLoop : public AObject {
  A_DECLARE_RUNTIME_CLASS(CurveLoop)
 public:
  CurveLoop() noexcept = default;
  ~CurveLoop() override;

  void append(std::unique_ptr<GCurve> curve) { m_curves.push_back(std::move(curve)); }
  int32_t size() const noexcept { return static_cast<int32_t>(m_curves.size()); }
  const GCurve* at(int32_t index) const { return m_curves.at(static_cast<size_t>(index)).get(); }

  // Each curve starts where the one before it ends (within `tolerance`); true for an empty loop.
  bool isContiguous(double tolerance = kTolerance) const;
  // Contiguous, not empty, and the last curve ends where the first starts.
  bool isClosed(double tolerance = kTolerance) const;

  static constexpr double kTolerance = 1e-9;

 private:
  std::vector<std::unique_ptr<GCurve>> m_curves;
};
