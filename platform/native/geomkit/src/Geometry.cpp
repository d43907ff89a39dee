#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>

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
