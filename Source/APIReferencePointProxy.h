#pragma once
// The placements of a reference point. Each kind keeps the references and values that define one
// placement and turns them, in `apply`, into a native placement data object that it hands to the
// point. The fields are the system's own and are read and replaced directly by its other units,
// so they stay public here. Nothing here opens a call frame: `apply` lets native failures pass
// unconverted and throws its own exception proxies.

#include <basekitapi/UVProxy.h>
#include <clr/Object.h>
#include <dbapi/DocumentProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "runtime/Identity.h"

#include <utility>

class ADocument;
class Pick;
class ReferencePoint;
class SketchPlane;

namespace Quandrel::Zarpo::Proxy::DB {

class PointElementReferenceProxy : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointElementReferenceProxy";
  using BaseType = clr::Object;

  PointElementReferenceProxy() noexcept = default;

  // Builds a new data object for the placement and hands it to the point; the result is the
  // hand-over's. Every test comes before the hand-over, so a failing call hands nothing over,
  // except where a kind says what it does after it.
  virtual bool apply(ADocument* document, ReferencePoint* point) = 0;
};

class PointOnPlaneProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointOnPlaneProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnPlaneProxy(clr::Ref<ReferenceProxy> planeReference, clr::Ref<UVProxy> position,
                    clr::Ref<UVProxy> xvec, double offset) noexcept;

  clr::Ref<ReferenceProxy> GetPlaneReference() const { return m_planeRef; }
  void SetPlaneReference(clr::Ref<ReferenceProxy> planeReference) { m_planeRef = std::move(planeReference); }
  clr::Ref<UVProxy> get_Position() const { return m_position; }
  void set_Position(clr::Ref<UVProxy> position) { m_position = std::move(position); }
  clr::Ref<UVProxy> get_XVec() const { return m_xvec; }
  void set_XVec(clr::Ref<UVProxy> xvec) { m_xvec = std::move(xvec); }
  double get_Offset() const { return m_offset; }
  void set_Offset(double offset) { m_offset = offset; }

  static bool IsValidPlaneReference(const clr::Ref<DocumentProxy>& doc,
                                    const clr::Ref<ReferenceProxy>& planeReference);
  // Whether the pick names a sketch plane, or a datum whose plane the document can evaluate.
  static bool isValidPlaneReference(ADocument* document, const Pick* pick);
  // The sketch plane the pick names, or one chosen or made on its plane (with the sketch for
  // lines on it); null when the pick is no valid plane reference.
  static const SketchPlane* getOrCreateSketchPlane(ADocument* document, const Pick* pick);

  // After the hand-over the point is turned by the x-vector; when that turn fails, the failure
  // reaches the caller and the point keeps its new placement and its old rotation.
  bool apply(ADocument* document, ReferencePoint* point) override;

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

  clr::Ref<ReferenceProxy> GetEdgeReference() const { return m_reference; }
  void SetEdgeReference(clr::Ref<ReferenceProxy> reference);
  clr::Ref<PointLocationOnCurveProxy> get_LocationOnCurve() const { return m_locationOnCurve; }

  bool apply(ADocument* document, ReferencePoint* point) override;

  clr::Ref<ReferenceProxy> m_reference;
  clr::Ref<PointLocationOnCurveProxy> m_locationOnCurve;
};

class PointOnFaceProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointOnFaceProxy";
  using BaseType = PointElementReferenceProxy;

  PointOnFaceProxy(clr::Ref<ReferenceProxy> face, clr::Ref<UVProxy> uv) noexcept;

  clr::Ref<ReferenceProxy> GetFaceReference() const { return m_reference; }
  void SetFaceReference(clr::Ref<ReferenceProxy> reference);
  clr::Ref<UVProxy> get_UV() const { return m_uv; }
  void set_UV(clr::Ref<UVProxy> uv) { m_uv = std::move(uv); }

  // A face reference without a pick is refused before anything is built.
  bool apply(ADocument* document, ReferencePoint* point) override;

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

  clr::Ref<ReferenceProxy> GetEdgeReference() const { return m_edge; }
  void SetEdgeReference(clr::Ref<ReferenceProxy> edgeReference);
  clr::Ref<ReferenceProxy> GetFaceReference() const { return m_face; }
  void SetFaceReference(clr::Ref<ReferenceProxy> reference);
  bool get_OrientWithEdge() const { return m_orientWithEdge; }
  void set_OrientWithEdge(bool orientWithEdge) { m_orientWithEdge = orientWithEdge; }

  bool apply(ADocument* document, ReferencePoint* point) override;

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

  clr::Ref<ReferenceProxy> GetEdgeReference1() const { return m_edge1; }
  void SetEdgeReference1(clr::Ref<ReferenceProxy> edgeReference) { m_edge1 = std::move(edgeReference); }
  clr::Ref<ReferenceProxy> GetEdgeReference2() const { return m_edge2; }
  void SetEdgeReference2(clr::Ref<ReferenceProxy> edgeReference) { m_edge2 = std::move(edgeReference); }

  bool apply(ADocument* document, ReferencePoint* point) override;

  clr::Ref<ReferenceProxy> m_edge1;
  clr::Ref<ReferenceProxy> m_edge2;
};

class PointRelativeToPointProxy : public PointElementReferenceProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointRelativeToPointProxy";
  using BaseType = PointElementReferenceProxy;

  explicit PointRelativeToPointProxy(clr::Ref<ReferenceProxy> hostPointReference) noexcept;

  clr::Ref<ReferenceProxy> GetHostPointReference() const { return m_hostPointReference; }
  void SetHostPointReference(clr::Ref<ReferenceProxy> hostPointReference) {
    m_hostPointReference = std::move(hostPointReference);
  }

  bool apply(ADocument* document, ReferencePoint* point) override;

  clr::Ref<ReferenceProxy> m_hostPointReference;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
