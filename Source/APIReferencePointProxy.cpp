#include "Source/APIReferencePointProxy.h"

#include <utility>

namespace Quandrel::Zarpo::Proxy::DB {

PointOnPlaneProxy::PointOnPlaneProxy(clr::Ref<ReferenceProxy> planeReference, clr::Ref<UVProxy> position,
                                     clr::Ref<UVProxy> xvec, double offset) noexcept
    : m_planeRef(std::move(planeReference)),
      m_position(std::move(position)),
      m_xvec(std::move(xvec)),
      m_offset(offset) {}

PointOnEdgeProxy::PointOnEdgeProxy(clr::Ref<ReferenceProxy> reference,
                                   clr::Ref<PointLocationOnCurveProxy> locationOnCurve) noexcept
    : m_reference(std::move(reference)), m_locationOnCurve(std::move(locationOnCurve)) {}

PointOnFaceProxy::PointOnFaceProxy(clr::Ref<ReferenceProxy> face, clr::Ref<UVProxy> uv) noexcept
    : m_reference(std::move(face)), m_uv(std::move(uv)) {}

PointOnEdgeFaceIntersectionProxy::PointOnEdgeFaceIntersectionProxy(clr::Ref<ReferenceProxy> edge,
                                                                   clr::Ref<ReferenceProxy> face,
                                                                   bool orientWithEdge) noexcept
    : m_edge(std::move(edge)), m_face(std::move(face)), m_orientWithEdge(orientWithEdge) {}

PointOnEdgeEdgeIntersectionProxy::PointOnEdgeEdgeIntersectionProxy(clr::Ref<ReferenceProxy> edge1,
                                                                   clr::Ref<ReferenceProxy> edge2) noexcept
    : m_edge1(std::move(edge1)), m_edge2(std::move(edge2)) {}

PointRelativeToPointProxy::PointRelativeToPointProxy(clr::Ref<ReferenceProxy> hostPointReference) noexcept
    : m_hostPointReference(std::move(hostPointReference)) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
