#pragma once
// The placements of a reference point. Each kind only keeps the references and values that
// define one placement; the fields are the system's own and are read and replaced directly by
// its other units, so they stay public here.

#include <basekitapi/UVProxy.h>
#include <clr/Object.h>
#include <geomkitapi/ReferenceProxy.h>

#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PointElementReferenceProxy : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointElementReferenceProxy";
  using BaseType = clr::Object;

  PointElementReferenceProxy() noexcept = default;
};

class PointOnPlaneProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointOnPlaneProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnPlaneProxy(clr::Ref<ReferenceProxy> planeReference, clr::Ref<UVProxy> position,
                    clr::Ref<UVProxy> xvec, double offset) noexcept;

  clr::Ref<ReferenceProxy> m_planeRef;
  clr::Ref<UVProxy> m_position;
  clr::Ref<UVProxy> m_xvec;
  double m_offset;
};

class PointOnEdgeProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointOnEdgeProxy";
  using BaseType = PointElementReferenceProxy;

  // Any reference type is accepted here; only the setter insists on a linear one.
  PointOnEdgeProxy(clr::Ref<ReferenceProxy> reference,
                   clr::Ref<PointLocationOnCurveProxy> locationOnCurve) noexcept;

  clr::Ref<ReferenceProxy> m_reference;
  clr::Ref<PointLocationOnCurveProxy> m_locationOnCurve;
};

class PointOnFaceProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointOnFaceProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnFaceProxy(clr::Ref<ReferenceProxy> face, clr::Ref<UVProxy> uv) noexcept;

  clr::Ref<ReferenceProxy> m_reference;
  clr::Ref<UVProxy> m_uv;
};

class PointOnEdgeFaceIntersectionProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::PointOnEdgeFaceIntersectionProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnEdgeFaceIntersectionProxy(clr::Ref<ReferenceProxy> edge, clr::Ref<ReferenceProxy> face,
                                   bool orientWithEdge) noexcept;

  clr::Ref<ReferenceProxy> m_edge;
  clr::Ref<ReferenceProxy> m_face;
  bool m_orientWithEdge;
};

class PointOnEdgeEdgeIntersectionProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::PointOnEdgeEdgeIntersectionProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnEdgeEdgeIntersectionProxy(clr::Ref<ReferenceProxy> edge1, clr::Ref<ReferenceProxy> edge2) noexcept;

  clr::Ref<ReferenceProxy> m_edge1;
  clr::Ref<ReferenceProxy> m_edge2;
};

class PointRelativeToPointProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointRelativeToPointProxy";
  using BaseType = PointElementReferenceProxy;

  explicit PointRelativeToPointProxy(clr::Ref<ReferenceProxy> hostPointReference) noexcept;

  clr::Ref<ReferenceProxy> m_hostPointReference;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
