/*
 * Places a reference point on a plane, edge, face or intersection, or relative to another point.
 * Each proxy class keeps managed references and values until apply turns them into native
 * placement data and gives that data to the point through handOver, whose answer apply returns.
 * Most of the work in between is resolving a reference: its element is found in the document, and
 * the element turns the pick into a GeomRef. Failures are raised under the name of the member that
 * was called.
 */
#include "Source/APIReferencePointProxy.h"

#include <basekit/UVUtils.h>
#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/ElementReferenceTypeProxy.h>
#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/ReferencePoints.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>
#include <foundationnative/ApplicationException.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/GeomRef.h>

#include "Source/APIUVProxyTypeConverter.h"
#include "inc/APIPointLocationOnCurveProxyTypeConverter.h"
#include "runtime/ArgDescriptor.h"
#include "runtime/Conversion.h"
#include "runtime/NativeInlines.h"
#include "runtime/Site.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

namespace Quandrel::Zarpo::Proxy::DB {

namespace {

using corebrix::Site;

// Joins class and member at compile time, so each caller passes its own name to the shared helpers
// below.
template <corebrix::FixedString Class, corebrix::FixedString Member>
constexpr std::string_view functionOf = corebrix::MemberId<Class, Member>::function;

clr::Ref<FunctionIdProxy> identity(std::string_view function, const Site& where) {
  return FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function);
}

// The site defaults at the call, so the exception points to the check that failed. A helper that
// raises for its own caller must pass its site on, as requireType does.
[[noreturn]] void raiseArgument(std::string_view function, const char* argument, const char* message,
                                Site where = Site::current()) {
  throw ArgumentExceptionProxy(identity(function, where), clr::str(argument), clr::str(message));
}

[[noreturn]] void raiseInternal(std::string_view function, const char* message, Site where = Site::current()) {
  throw InternalExceptionProxy(identity(function, where), clr::str(message));
}

[[noreturn]] void raiseInvalidOperation(std::string_view function, const char* message,
                                        Site where = Site::current()) {
  throw InvalidOperationExceptionProxy(identity(function, where), clr::str(message));
}

// A field converted as an argument would be, under a descriptor naming the field.
template <class N, class M>
N convertField(std::string_view function, const M& managed, std::string_view name,
               ManagedProxyToNativeOption option, Site where = Site::current()) {
  // The value starts empty because a permitted null may leave it unwritten; for a pointer type the
  // caller then gets nullptr and has to test for it.
  N native{};
  // The descriptor carries the field's name and the null option, so a rejected null is reported
  // against that field and the calling member.
  const corebrix::ArgDescriptor descriptor(function, where.file_name(), where.line(), name, option);
  ::InternalAPITypeConverter::ManagedToNative(managed, &native, &descriptor);
  return native;
}

// The setters' type test: the field keeps its value when the reference has another type.
void requireType(std::string_view function, const clr::Ref<ReferenceProxy>& reference,
                 ElementReferenceTypeProxy required, Site where = Site::current()) {
  if (ReferenceProxy::get_ElementReferenceType(reference) == required) return;
  // The text has two forms only: a required type other than LINEAR is reported as SURFACE. Add a
  // case here before requiring a third type.
  raiseArgument(function, "reference",
                required == ElementReferenceTypeProxy::REFERENCE_TYPE_LINEAR
                    ? "Must have ElementReferenceType of REFERENCE_TYPE_LINEAR"
                    : "Must have ElementReferenceType of REFERENCE_TYPE_SURFACE",
                where);
}

// The element a reference names; null when the document has none such (or there is no document).
Element* referencedElement(ADocument* document, const clr::Ref<ReferenceProxy>& reference) {
  // This looks up the id that the managed reference holds, while elementOfPick below uses the id
  // inside the native pick.
  const ElementId id(ElementIdProxy::get_Value(ReferenceProxy::get_ElementId(reference)));
  return document ? document->getElement(id) : nullptr;
}

// Whether the element resolves the pick into geomRef.
bool resolve(const Element* element, const Pick* pick, GeomRef& geomRef) {
  // Zero from getGeomRefFromPick means success. The null tests come first and stop the call, and
  // after a false answer geomRef must not be used.
  return element && pick && element->getGeomRefFromPick(pick, &geomRef) == 0;
}

// The element of the pick's first element pick; null without a document.
Element* elementOfPick(ADocument* document, const Pick* pick) {
  // The pick is dereferenced whenever there is a document, so callers test it for null beforehand.
  return document ? document->getElement(pick->getElementId()) : nullptr;
}

// The failure is the native InvalidArgumentException, not one of the proxy exceptions raised
// above. The intersection placements resolve their elements first, so there a null document has
// already failed with "No GeomRef".
ControlledDocAccess accessOf(ADocument* document) {
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  return ControlledDocAccess(*document);
}

ControlledDocAccess accessOfPoint(const ReferencePoint* point) {
  if (!point) throw InvalidArgumentException(L"point", L"The point is null.");
  return getControlledDocAccess(*point);
}

// Every apply ends here, which keeps the two fixed arguments the same for all kinds of placement.
bool handOver(ReferencePoint* point, PointElementReference* data) {
  return PointElement::setPointElementReference(point, data, nullptr, false);
}

}  // namespace

// The constructors in this group only store what they are given and test neither type nor null. A
// reference of the wrong kind is therefore noticed in apply at the earliest, whereas the setters
// below refuse it at once.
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

// ---- Setters with a type test

void PointOnEdgeProxy::SetEdgeReference(clr::Ref<ReferenceProxy> reference) {
  requireType(functionOf<kClass, "SetEdgeReference">, reference, ElementReferenceTypeProxy::REFERENCE_TYPE_LINEAR);
  // The move must follow the test, since the test still reads the reference and a throw has to
  // leave the old one in place.
  m_reference = std::move(reference);
}

void PointOnFaceProxy::SetFaceReference(clr::Ref<ReferenceProxy> reference) {
  requireType(functionOf<kClass, "SetFaceReference">, reference, ElementReferenceTypeProxy::REFERENCE_TYPE_SURFACE);
  m_reference = std::move(reference);
}

void PointOnEdgeFaceIntersectionProxy::SetEdgeReference(clr::Ref<ReferenceProxy> edgeReference) {
  requireType(functionOf<kClass, "SetEdgeReference">, edgeReference,
              ElementReferenceTypeProxy::REFERENCE_TYPE_LINEAR);
  m_edge = std::move(edgeReference);
}

void PointOnEdgeFaceIntersectionProxy::SetFaceReference(clr::Ref<ReferenceProxy> reference) {
  requireType(functionOf<kClass, "SetFaceReference">, reference, ElementReferenceTypeProxy::REFERENCE_TYPE_SURFACE);
  m_face = std::move(reference);
}

// ---- On a plane

bool PointOnPlaneProxy::IsValidPlaneReference(const clr::Ref<DocumentProxy>& doc,
                                              const clr::Ref<ReferenceProxy>& planeReference) {
  return isValidPlaneReference(doc->getADocument(), planeReference->getPick());
}

// Validity is tried out in steps: the pick must name an element, and that element must either be a
// sketch plane or resolve to geometry that gives a plane. The first step that fails answers false,
// and none of them throws by itself.
bool PointOnPlaneProxy::isValidPlaneReference(ADocument* document, const Pick* pick) {
  if (!pick) return false;
  const Element* element = elementOfPick(document, pick);
  if (!element) return false;
  // A sketch plane is accepted at once, with no need for its pick to resolve to geometry.
  if (corebrix::downcast<const SketchPlane*>(element)) return true;
  GeomRef geomRef;
  if (element->getGeomRefFromPick(pick, &geomRef) != 0) return false;
  const std::unique_ptr<PlaneRef> planeRef(newGeomOnPlaneRef(geomRef));
  if (!planeRef) return false;
  Plane plane;
  // The document can be dereferenced here because a null one gave a null element above. The
  // computed plane is thrown away; only the zero result, meaning success, counts.
  return planeRef->evaluatePlane(ControlledConstDocAccess(*document), plane, nullptr) == 0;
}

// An existing sketch plane is returned as it is. Any other valid reference leads to a new
// candidate, from which the document's choice and then the family's plane and sketch are obtained.
// Null means the reference was invalid or one of these steps failed.
const SketchPlane* PointOnPlaneProxy::getOrCreateSketchPlane(ADocument* document, const Pick* pick) {
  if (!isValidPlaneReference(document, pick)) return nullptr;
  // The validity test answers only yes or no, so the element is looked up again.
  const Element* element = elementOfPick(document, pick);
  if (!element) return nullptr;
  if (const SketchPlane* sketchPlane = corebrix::downcast<const SketchPlane*>(element)) return sketchPlane;
  GeomRef geomRef;
  if (element->getGeomRefFromPick(pick, &geomRef) != 0) return nullptr;

  // The sketch plane keeps no hold on the plane reference it is made from.
  const std::unique_ptr<PlaneRef> planeRef(newGeomOnPlaneRef(geomRef));
  Owner<SketchPlane> candidate(newSketchPlane(ControlledDocAccess(*document), planeRef.get(), ElementId()));
  // The choice comes back as an id, so the plane is fetched from the document by that id instead
  // of assuming it is the candidate.
  const ElementId chosenId = chooseSketchPlane(document, 1, ElementId(), candidate, true, nullptr, nullptr);
  SketchPlane* chosen = corebrix::downcast<SketchPlane*>(document->getElement(chosenId));
  if (!chosen) return nullptr;
  SketchPlane* plane = nullptr;
  Sketch* sketch = nullptr;
  if (getOrCreateSketchPlaneAndSketchForLinesInFamily(document, nullptr, 0, chosen, document->getOwnerFamilyId(),
                                                      ElementId(), &plane, &sketch) != 0)
    return nullptr;
  // The plane written by the call above is returned, which need not be the chosen one passed in.
  return plane;
}

bool PointOnPlaneProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  // This handle holds the proxy, and with it the fields read below, for the whole call, even if
  // the caller's last handle goes away meanwhile. The other apply methods do the same.
  const clr::Ref<PointOnPlaneProxy> keepAlive(this);
  const SketchPlane* sketchPlane = getOrCreateSketchPlane(document, m_planeRef->getPick());
  if (!sketchPlane)
    raiseArgument(function, "planeRef", "Not a valid plane reference. Check IsValidPlaneReference before calling.");
  // After the sketch plane: one made above stays in the document when these fail.
  const UV position = convertField<UV>(function, m_position, "m_position", ManagedProxyToNativeOption::NullNotAllowed);
  // Both vectors are converted before the hand-over, so a null in either throws while the point is
  // still unchanged.
  const UV xvec = convertField<UV>(function, m_xvec, "m_xvec", ManagedProxyToNativeOption::NullNotAllowed);

  const bool handedOver = handOver(point, new PointOnSketchData(sketchPlane->getId(), position, m_offset));
  // The rotation follows the x-vector whatever the hand-over answered.
  const UV direction = UVUtils::asUnitOrZero(xvec);
  // The angle is measured from the u axis in radians: an x-vector of (0, 2) gives atan2(1, 0),
  // about 1.5708. A zero vector has no direction, so when both parts are below 1e-9 the point
  // keeps the rotation it had.
  if (!(std::abs(direction.u) < 1e-9 && std::abs(direction.v) < 1e-9))
    point->setRotationAngle(std::atan2(direction.v, direction.u));
  return handedOver;
}

// ---- On an edge or curve

bool PointOnEdgeProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  const clr::Ref<PointOnEdgeProxy> keepAlive(this);
  Element* element = referencedElement(document, m_reference);
  const Pick* pick = m_reference->getPick();
  // Element, pick, GeomRef and node each depend on the one before, so each is tested before it is
  // used. They share one message; the recorded line tells which step failed.
  if (!element || !pick) raiseInternal(function, "Invalid GeomRef");
  GeomRef geomRef;
  if (element->getGeomRefFromPick(pick, &geomRef) != 0) raiseInternal(function, "Invalid GeomRef");
  const GNode* node = getGNodeFromGeomRef(element, geomRef, nullptr, nullptr, nullptr, false, false);
  if (!node) raiseInternal(function, "Invalid GeomRef");

  // Null is allowed here so that a missing location comes back as nullptr and gets the message of
  // the next check, not the converter's own rejection.
  const PointLocationOnCurve* location = convertField<PointLocationOnCurve*>(
      function, m_locationOnCurve, "m_locationOnCurve", ManagedProxyToNativeOption::NullAllowed);
  if (!location) raiseInternal(function, "Invalid ManagedToNative conversion of location.");
  // The location is checked against this element and node before any data is built, since the same
  // location can fit one curve and not another.
  if (!location->isValidLocationOnCurve(element, node))
    raiseArgument(function, "locationOnCurve",
                  "The PointLocationOnCurve properties are not valid for the given curve or edge assigned to "
                  "this reference point.");

  // A curve element is placed on as such, whatever node its geometry is.
  PointElementReference* data = nullptr;
  // The order of these tests matters: a curve element whose node is also a GCurve must take this
  // branch, and only other elements are sorted by their node.
  if (CurveElem* curveElement = corebrix::downcast<CurveElem*>(element)) {
    data = new PointOnCurveElementData(curveElement, *location);
  } else if (corebrix::downcast<const GCurve*>(node)) {
    // For a curve the document access comes from the element that owns it; the edge branch takes
    // it from the point being placed, which therefore must not be null there.
    const ControlledDocAccess access = getControlledDocAccess(*element);
    data = new PointOnCurveElementData(access, geomRef, *location);
  } else if (corebrix::downcast<const GEdge*>(node)) {
    const ControlledDocAccess access = accessOfPoint(point);
    data = new PointOnEdgeData(access, geomRef, *location);
  } else {
    // Throwing here means that data is always set by the time it reaches handOver.
    raiseInvalidOperation(function, "PointOnEdge does not correspond to a geometric curve or edge");
  }
  return handOver(point, data);
}

// ---- On a face

bool PointOnFaceProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  const clr::Ref<PointOnFaceProxy> keepAlive(this);
  // The face is not resolved to a GeomRef here as edges are. The placement data receives the
  // document and the pick themselves, so only the presence of a pick is checked.
  const Pick* face = m_reference->getPick();
  // The data would copy the pick; without one there is no face to place on.
  if (!face) raiseArgument(function, "reference", "The face reference holds no geometry reference.");
  const UV uv(UVProxy::get_U(m_uv), UVProxy::get_V(m_uv));
  return handOver(point, new PointOnFaceData(document, face, uv));
}

// ---- At intersections

bool PointOnEdgeFaceIntersectionProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  const clr::Ref<PointOnEdgeFaceIntersectionProxy> keepAlive(this);
  const Pick* edgePick = m_edge->getPick();
  const Pick* facePick = m_face->getPick();
  const Element* edgeElement = referencedElement(document, m_edge);
  const Element* faceElement = referencedElement(document, m_face);
  GeomRef edge;
  // The edge is resolved before the face, so when both are bad the failure reported is the edge's.
  // The two share a message and differ in the recorded line.
  if (!resolve(edgeElement, edgePick, edge)) raiseInternal(function, "No GeomRef");
  GeomRef face;
  if (!resolve(faceElement, facePick, face)) raiseInternal(function, "No GeomRef");
  const ControlledDocAccess access = accessOf(document);
  // No data is created until both references have resolved, so a failure above leaves nothing to
  // free.
  return handOver(point, new PointOnEdgeFaceIntersectionData(access, edge, face, m_orientWithEdge));
}

bool PointOnEdgeEdgeIntersectionProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  const clr::Ref<PointOnEdgeEdgeIntersectionProxy> keepAlive(this);
  const Pick* pick1 = m_edge1->getPick();
  const Pick* pick2 = m_edge2->getPick();
  const Element* element1 = referencedElement(document, m_edge1);
  const Element* element2 = referencedElement(document, m_edge2);
  GeomRef edge1;
  // Each edge is resolved with its own pick into its own GeomRef, so two edges of the same element
  // work as well as edges of two elements.
  if (!resolve(element1, pick1, edge1)) raiseInternal(function, "No GeomRef");
  GeomRef edge2;
  if (!resolve(element2, pick2, edge2)) raiseInternal(function, "No GeomRef");
  const ControlledDocAccess access = accessOf(document);
  return handOver(point, new PointOnEdgeEdgeIntersectionData(access, edge1, edge2, false));
}

// ---- Relative to another point

bool PointRelativeToPointProxy::apply(ADocument* document, ReferencePoint* point) {
  constexpr std::string_view function = functionOf<kClass, "apply">;
  const clr::Ref<PointRelativeToPointProxy> keepAlive(this);
  const Pick* pick = m_hostPointReference->getPick();
  const Element* element = referencedElement(document, m_hostPointReference);
  GeomRef host;
  // One test covers a missing document, element or pick as well as a pick that does not resolve.
  if (!resolve(element, pick, host)) raiseInternal(function, "No GeomRef");
  // A default transform is the identity.
  Owner<PointRelativeToPointData> data(new PointRelativeToPointData(host, Trf(), true));
  if (!data) raiseInternal(function, "Invalid GeomRef");
  // The owner lets go before the call, so its destructor does not delete data that has been handed
  // to the point.
  return handOver(point, data.relinquish());
}

}  // namespace Quandrel::Zarpo::Proxy::DB
