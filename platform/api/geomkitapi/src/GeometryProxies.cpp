/*
 * Defines the out-of-line members of the geometry and reference proxies and picks the proxy class
 * for a native geometry node. The reference getters read the pick behind the handle and fall back
 * to a default value when there is none. dynamicConstruct tests the node's runtime class and
 * passes it to borrow, which wraps it without taking ownership.
 */
#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/CoVisitorUtil.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <geomkitapi/SolidProxy.h>

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <string>

namespace Quandrel::Zarpo::Proxy::DB {

GeometryObjectProxy::~GeometryObjectProxy() = default;
CurveLoopProxy::~CurveLoopProxy() = default;
PlaneProxy::~PlaneProxy() = default;
ReferenceProxy::~ReferenceProxy() = default;

clr::Ref<ElementIdProxy> ReferenceProxy::get_ElementId(const clr::Ref<ReferenceProxy>& self) {
  const Pick* pick = self->getPick();
  // Without a pick the caller still gets a proxy, around a default ElementId, not a null handle.
  return clr::gcnew<ElementIdProxy>(pick ? pick->getElementId() : ElementId());
}

ElementReferenceTypeProxy ReferenceProxy::get_ElementReferenceType(const clr::Ref<ReferenceProxy>& self) {
  const Pick* pick = self->getPick();
  // The kind is cast by number, so both enumerations must keep matching values.
  return pick ? static_cast<ElementReferenceTypeProxy>(pick->getKind()) : ElementReferenceTypeProxy::REFERENCE_TYPE_NONE;
}

namespace {

template <class Proxy, class Native>
clr::Ref<GeometryObjectProxy> borrow(GNode* object) {
  // The cast is unchecked, so callers establish the class with isKindOf first; false leaves the
  // node's ownership where it was.
  return clr::gcnew<Proxy>(static_cast<Native*>(object), false);
}

}  // namespace

clr::Ref<GeometryObjectProxy> CoVisitorUtil::dynamicConstruct(const GNode* object) {
  if (!object) return nullptr;
  // The proxy borrows, and the proxies keep a mutable pointer; nothing here writes through it.
  GNode* node = const_cast<GNode*>(object);
  // Most specific first: a line is also a curve.
  if (node->isKindOf(GLine::s_GetARunTimeClass())) return borrow<LineProxy, GLine>(node);
  if (node->isKindOf(GArc::s_GetARunTimeClass())) return borrow<ArcProxy, GArc>(node);
  if (node->isKindOf(GCurve::s_GetARunTimeClass())) return borrow<CurveProxy, GCurve>(node);
  if (node->isKindOf(GBRep::s_GetARunTimeClass())) return borrow<SolidProxy, GBRep>(node);
  if (node->isKindOf(GEdge::s_GetARunTimeClass())) return borrow<EdgeProxy, GEdge>(node);
  // A node of none of the classes tested above still gets a proxy, of the base class.
  return borrow<GeometryObjectProxy, GNode>(node);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
