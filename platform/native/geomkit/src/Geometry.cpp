/*
 * Implements copying, end points, lengths and frame checks for the geometry classes, and holds the
 * live counters of GNode and Pick. Curve operations switch on the stored kind and cast without
 * checking, so an object must report a named kind only if it really is of that class. CurveLoop
 * builds on this: its tests see curves only through tryGetEndPoint, and isClosed relies on
 * isContiguous having passed first.
 */
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>

#include <cmath>

A_DEFINE_RUNTIME_CLASS(GNode, AObject);
A_DEFINE_RUNTIME_CLASS(GCurve, GNode);
A_DEFINE_RUNTIME_CLASS(GLine, GCurve);
A_DEFINE_RUNTIME_CLASS(GArc, GCurve);
A_DEFINE_RUNTIME_CLASS(GEllipse, GCurve);
A_DEFINE_RUNTIME_CLASS(GHermiteSpline, GCurve);
A_DEFINE_RUNTIME_CLASS(GNurbSpline, GCurve);
A_DEFINE_RUNTIME_CLASS(GBRep, GNode);
A_DEFINE_RUNTIME_CLASS(GEdge, GNode);
A_DEFINE_RUNTIME_CLASS(Edge, AObject);
A_DEFINE_RUNTIME_CLASS(Plane, AObject);
A_DEFINE_RUNTIME_CLASS(CurveLoop, AObject);

std::atomic<int32_t> GNode::s_live{0};
std::atomic<int32_t> Pick::s_live{0};

// Runs once for each node, after the derived destructors, and so balances the one increment made
// by whichever constructor ran. Relaxed order is enough because the counter guards no other data.
GNode::~GNode() {
  s_live.fetch_sub(1, std::memory_order_relaxed);
}
GCurve::~GCurve() = default;
GLine::~GLine() = default;
GArc::~GArc() = default;
GEllipse::~GEllipse() = default;
GHermiteSpline::~GHermiteSpline() = default;
GNurbSpline::~GNurbSpline() = default;
GBRep::~GBRep() = default;
GEdge::~GEdge() = default;
Edge::~Edge() = default;
Plane::~Plane() = default;
CurveLoop::~CurveLoop() = default;

namespace {

XYZ minus(const XYZ& a, const XYZ& b) noexcept {
  return XYZ(a.x - b.x, a.y - b.y, a.z - b.z);
}
double dot(const XYZ& a, const XYZ& b) noexcept {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double norm(const XYZ& a) noexcept {
  return std::sqrt(dot(a, a));
}
bool finite(const XYZ& a) noexcept {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

}  // namespace

// The copy constructor of the named class runs, so the copy keeps the derived fields that copying
// through GCurve would slice off.
Owner<GCurve> GCurve::copy() const {
  switch (m_kind) {
    case GCurveKind::Line:
      return Owner<GCurve>(new GLine(static_cast<const GLine&>(*this)));
    case GCurveKind::Arc:
      return Owner<GCurve>(new GArc(static_cast<const GArc&>(*this)));
    case GCurveKind::Ellipse:
      return Owner<GCurve>(new GEllipse(static_cast<const GEllipse&>(*this)));
    case GCurveKind::HermiteSpline:
      return Owner<GCurve>(new GHermiteSpline(static_cast<const GHermiteSpline&>(*this)));
    case GCurveKind::NurbSpline:
      return Owner<GCurve>(new GNurbSpline(static_cast<const GNurbSpline&>(*this)));
    default:
      return Owner<GCurve>(new GCurve(m_kind));
  }
}

// Leaves point untouched whenever it returns false.
bool GCurve::tryGetEndPoint(int32_t end, XYZ& point) const {
  if (end != 0 && end != 1) return false;
  switch (m_kind) {
    case GCurveKind::Line: {
      const auto& line = static_cast<const GLine&>(*this);
      point = end == 0 ? line.getStart() : line.getEnd();
      return true;
    }
    case GCurveKind::Arc: {
      const auto& arc = static_cast<const GArc&>(*this);
      point = end == 0 ? arc.getStartPoint() : arc.getEndPoint();
      return true;
    }
    case GCurveKind::Ellipse: {
      const auto& e = static_cast<const GEllipse&>(*this);
      const double angle = end == 0 ? e.getStartAngle() : e.getEndAngle();
      // The axes lie along model x and y: centre (1, 2, 0), radii 3 and 1 and angle pi/2 give
      // about (1, 3, 0).
      point = XYZ(e.getCenter().x + e.getXRadius() * std::cos(angle),
                  e.getCenter().y + e.getYRadius() * std::sin(angle), e.getCenter().z);
      return true;
    }
    case GCurveKind::HermiteSpline:
    case GCurveKind::NurbSpline: {
      const std::vector<XYZ>& points = m_kind == GCurveKind::HermiteSpline
                                           ? static_cast<const GHermiteSpline&>(*this).getPoints()
                                           : static_cast<const GNurbSpline&>(*this).getControlPoints();
      if (points.empty()) return false;
      point = end == 0 ? points.front() : points.back();
      return true;
    }
    default:
      return false;
  }
}

double GLine::getLength() const noexcept {
  return norm(minus(m_end, m_start));
}

// With centre (0, 0, 0), radius 2 and the default axes, angle pi/2 gives about (0, 2, 0).
XYZ GArc::getPointAt(double angle) const noexcept {
  const double c = m_radius * std::cos(angle);
  const double s = m_radius * std::sin(angle);
  return XYZ(m_center.x + c * m_xAxis.x + s * m_yAxis.x, m_center.y + c * m_xAxis.y + s * m_yAxis.y,
             m_center.z + c * m_xAxis.z + s * m_yAxis.z);
}

double GArc::getLength() const noexcept {
  // The absolute value keeps the length positive when the arc runs from a larger angle to a
  // smaller one.
  return std::fabs(m_radius * (m_endAngle - m_startAngle));
}

// For normal (0, 0, 1) and x direction (1, 0, 0) this gives (0, 1, 0). The result has unit length
// only if isValid() holds.
XYZ Plane::getYVec() const noexcept {
  return XYZ(m_normal.y * m_xVec.z - m_normal.z * m_xVec.y, m_normal.z * m_xVec.x - m_normal.x * m_xVec.z,
             m_normal.x * m_xVec.y - m_normal.y * m_xVec.x);
}

bool Plane::isValid() const noexcept {
  constexpr double kUnitTolerance = 1e-9;
  // Only the finite test looks at the origin, which may otherwise lie anywhere. A normal of (0, 0,
  // 2) fails because its length is off by 1.
  return finite(m_origin) && finite(m_normal) && finite(m_xVec) &&
         std::fabs(norm(m_normal) - 1.0) < kUnitTolerance && std::fabs(norm(m_xVec) - 1.0) < kUnitTolerance &&
         std::fabs(dot(m_normal, m_xVec)) < kUnitTolerance;
}

// A null curve or one without end points makes the answer false, even when it is the only curve.
// Each gap is measured against the neighbour alone, so small gaps may add up along the loop.
bool CurveLoop::isContiguous(double tolerance) const {
  XYZ previousEnd;
  for (size_t i = 0; i < m_curves.size(); ++i) {
    XYZ start, end;
    if (!m_curves[i] || !m_curves[i]->tryGetEndPoint(0, start) || !m_curves[i]->tryGetEndPoint(1, end))
      return false;
    if (i > 0 && norm(minus(start, previousEnd)) > tolerance) return false;
    previousEnd = end;
  }
  return true;
}

bool CurveLoop::isClosed(double tolerance) const {
  if (m_curves.empty() || !isContiguous(tolerance)) return false;
  XYZ start, end;
  // The results can be ignored: isContiguous has just obtained both ends of every curve. A single
  // line from (0, 0, 0) to (1, 0, 0) gets here and is not closed, its ends being 1 apart.
  m_curves.front()->tryGetEndPoint(0, start);
  m_curves.back()->tryGetEndPoint(1, end);
  return norm(minus(end, start)) <= tolerance;
}
