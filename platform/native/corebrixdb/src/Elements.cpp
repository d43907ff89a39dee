/*
 * Supplies the runtime class definitions and out-of-line destructors for a family of element,
 * filter and helper classes, and the working code for sketch planes and sketches. Each public
 * SketchPlane::create overload checks its input; the one taking a Plane builds directly, while
 * those taking a reference or a datum id look up the element and pass it to createOn. Sketches
 * keep ids rather than pointers, and resolve them through their document when asked.
 */
#include <corebrixdb/Elements.h>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

// Each of these lines pairs a class with its direct parent, so the levels can be followed upward:
// BlendElem leads to GenSweep, then to CombinableElement, then to Element. A change of base class
// has to be made here as well as in the class declaration.
A_DEFINE_RUNTIME_CLASS(UserElemCurveData, AObject);
A_DEFINE_RUNTIME_CLASS(AreaReinforcementCurveData, UserElemCurveData);
A_DEFINE_RUNTIME_CLASS(CurveElem, Element);
A_DEFINE_RUNTIME_CLASS(ConnectorElem, Element);
A_DEFINE_RUNTIME_CLASS(CombinableElement, Element);
A_DEFINE_RUNTIME_CLASS(GenSweep, CombinableElement);
A_DEFINE_RUNTIME_CLASS(BlendElem, GenSweep);
A_DEFINE_RUNTIME_CLASS(ExtrusionElem, GenSweep);
A_DEFINE_RUNTIME_CLASS(RevolutionElem, GenSweep);
A_DEFINE_RUNTIME_CLASS(SweepElem, GenSweep);
A_DEFINE_RUNTIME_CLASS(SweptBlendElem, GenSweep);
A_DEFINE_RUNTIME_CLASS(FamilyGeomCombination, CombinableElement);
A_DEFINE_RUNTIME_CLASS(ProjectInfo, Element);
A_DEFINE_RUNTIME_CLASS(InsertableObj, ElementType);
A_DEFINE_RUNTIME_CLASS(PointElement, Element);
A_DEFINE_RUNTIME_CLASS(ReferencePoint, PointElement);
A_DEFINE_RUNTIME_CLASS(SpatialElementCalculationLocation, Element);
A_DEFINE_RUNTIME_CLASS(SpatialElementCalculationPoint, SpatialElementCalculationLocation);
A_DEFINE_RUNTIME_CLASS(SpatialElementFromToCalculationPoints, SpatialElementCalculationLocation);
A_DEFINE_RUNTIME_CLASS(ElementFilter, AObject);
A_DEFINE_RUNTIME_CLASS(ElementSlowFilter, ElementFilter);
A_DEFINE_RUNTIME_CLASS(CurveElementFilter, ElementSlowFilter);
A_DEFINE_RUNTIME_CLASS(ElementIntersectsFilter, ElementSlowFilter);
A_DEFINE_RUNTIME_CLASS(ElementIntersectsElementFilter, ElementIntersectsFilter);
A_DEFINE_RUNTIME_CLASS(ElementIntersectsSolidFilter, ElementIntersectsFilter);
A_DEFINE_RUNTIME_CLASS(EditScope, AObject);
A_DEFINE_RUNTIME_CLASS(SketchEditScope, EditScope);
A_DEFINE_RUNTIME_CLASS(SketchPlane, Element);
A_DEFINE_RUNTIME_CLASS(SketchBase, Element);
A_DEFINE_RUNTIME_CLASS(Sketch, SketchBase);
A_DEFINE_RUNTIME_CLASS(Path3d, SketchBase);
A_DEFINE_RUNTIME_CLASS(FaceSplitter, Element);
A_DEFINE_RUNTIME_CLASS(DetailGroup, Element);
A_DEFINE_RUNTIME_CLASS(UnwrappedNativeThing, AObject);

// Defaulting the destructors here instead of in the class bodies puts their code in this
// translation unit. Member types that are only forward declared in the header then need to be
// complete just here.
UserElemCurveData::~UserElemCurveData() = default;
AreaReinforcementCurveData::~AreaReinforcementCurveData() = default;
CurveElem::~CurveElem() = default;
ConnectorElem::~ConnectorElem() = default;
CombinableElement::~CombinableElement() = default;
GenSweep::~GenSweep() = default;
BlendElem::~BlendElem() = default;
ExtrusionElem::~ExtrusionElem() = default;
RevolutionElem::~RevolutionElem() = default;
SweepElem::~SweepElem() = default;
SweptBlendElem::~SweptBlendElem() = default;
FamilyGeomCombination::~FamilyGeomCombination() = default;
ProjectInfo::~ProjectInfo() = default;
InsertableObj::~InsertableObj() = default;
PointElement::~PointElement() = default;
ReferencePoint::~ReferencePoint() = default;
SpatialElementCalculationLocation::~SpatialElementCalculationLocation() = default;
SpatialElementCalculationPoint::~SpatialElementCalculationPoint() = default;
SpatialElementFromToCalculationPoints::~SpatialElementFromToCalculationPoints() = default;
ElementFilter::~ElementFilter() = default;
ElementSlowFilter::~ElementSlowFilter() = default;
CurveElementFilter::~CurveElementFilter() = default;
ElementIntersectsFilter::~ElementIntersectsFilter() = default;
ElementIntersectsElementFilter::~ElementIntersectsElementFilter() = default;
ElementIntersectsSolidFilter::~ElementIntersectsSolidFilter() = default;
EditScope::~EditScope() = default;
SketchEditScope::~SketchEditScope() = default;
SketchPlane::~SketchPlane() = default;
SketchBase::~SketchBase() = default;
Sketch::~Sketch() = default;
Path3d::~Path3d() = default;
FaceSplitter::~FaceSplitter() = default;
DetailGroup::~DetailGroup() = default;
UnwrappedNativeThing::~UnwrappedNativeThing() = default;

AreaBasedLoadBoundaryLineDataAccessor::~AreaBasedLoadBoundaryLineDataAccessor() = default;
CurveByPointsUtils::~CurveByPointsUtils() = default;
// Of the five classes in this last group, this is the one given a runtime class line here; the
// others get only their destructors.
A_DEFINE_RUNTIME_CLASS(PointLocationOnCurve, AObject);
PointLocationOnCurve::~PointLocationOnCurve() = default;
BoundaryValidation::~BoundaryValidation() = default;
ValidateCurveLoopsOptions::~ValidateCurveLoopsOptions() = default;

// ---- Sketch planes and sketches

bool SketchPlane::getIsSuitableForModelElements() const {
  FaultInjector::consult("SketchPlane::getIsSuitableForModelElements");
  return m_isSuitableForModelElements;
}

SketchPlane* SketchPlane::create(ADocument* document, const Plane& plane) {
  FaultInjector::consult("SketchPlane::create");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  // The plane is tested before the document creates anything, so a refused plane leaves no element
  // behind.
  if (!plane.isValid())
    throw InvalidArgumentException(L"plane",
                                   L"The plane needs a finite origin and unit, perpendicular axes.");
  return document->create<SketchPlane>(plane);
}

// Shared by the overloads that start from an existing element. It does not test document, so the
// caller must, and argument is the name of the caller's parameter for use in exceptions.
SketchPlane* SketchPlane::createOn(ADocument* document, const Element& source, const wchar_t* argument) {
  // Sketch planes are handled first because they derive from Element and not from DatumPlane, and
  // would fail the next test. The new one takes the source's plane and returns early, without any
  // level association.
  if (source.isKindOf(SketchPlane::s_GetARunTimeClass()))
    return document->create<SketchPlane>(static_cast<const SketchPlane&>(source).m_plane);
  // This test also makes the static_cast below valid, since that cast checks nothing at run time.
  if (!source.isKindOf(DatumPlane::s_GetARunTimeClass()))
    throw InvalidArgumentException(argument, L"The element is neither a datum nor a sketch plane.");
  const Owner<Plane> plane = static_cast<const DatumPlane&>(source).getDatumPlaneGeometry();
  // An empty Owner means the datum has no plane to offer; it must be caught before the dereference
  // on the next step.
  if (!plane) throw InvalidArgumentException(argument, L"The datum does not lie in a plane.");
  SketchPlane* sketchPlane = document->create<SketchPlane>(*plane.get());
  // Only a level gives the new sketch plane an association, at offset 0.0 because the plane is
  // taken from the level unchanged. Other datums supply geometry alone.
  if (source.isKindOf(Level::s_GetARunTimeClass())) sketchPlane->associateWithLevel(source.getId(), 0.0);
  return sketchPlane;
}

SketchPlane* SketchPlane::create(ADocument* document, const Pick* planarFaceReference) {
  FaultInjector::consult("SketchPlane::create");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  if (!planarFaceReference) throw InvalidArgumentException(L"planarFaceReference", L"The reference is null.");
  // Only the element id of the reference is used. The plane therefore comes from that element as a
  // whole, and anything other than a sketch plane or a planar datum is refused in createOn.
  const Element* source = document->getElement(planarFaceReference->getElementId());
  if (!source) throw ObjectNotFoundException(L"The reference names no element of the document.");
  return createOn(document, *source, L"planarFaceReference");
}

SketchPlane* SketchPlane::create(ADocument* document, ElementId datumId) {
  FaultInjector::consult("SketchPlane::create");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  const Element* source = document->getElement(datumId);
  if (!source) throw ObjectNotFoundException(L"The id names no element of the document.");
  // Stricter than createOn, which would also accept a sketch plane: here the id of a sketch plane
  // throws. Of the two overloads that call createOn, only the one taking a reference can reach its
  // sketch plane branch.
  if (!source->isKindOf(DatumPlane::s_GetARunTimeClass()))
    throw InvalidArgumentException(L"datumId", L"The element is not a datum.");
  return createOn(document, *source, L"datumId");
}

Owner<Plane> SketchPlane::getPlane() {
  FaultInjector::consult("SketchPlane::getPlane");
  // The caller gets its own copy, so changing the returned plane leaves this sketch plane as it
  // was.
  return m_plane.copy();
}

Owner<Pick> SketchPlane::getPlaneReference() {
  FaultInjector::consult("SketchPlane::getPlaneReference");
  // A reference needs a document in which its id can be looked up, so a sketch plane outside one
  // returns an empty Owner. Otherwise the reference carries this element's own id, and passing it
  // to create with the same document arrives at the sketch plane branch of createOn.
  if (!getDocument()) return Owner<Pick>();
  return Owner<Pick>(new Pick(getId(), 0, DatumPickKind::Plane));
}

SketchPlane* Sketch::getSketchPlane() {
  FaultInjector::consult("Sketch::getSketchPlane");
  // The plane is looked up again on each call, so no stale pointer is kept. The result is null
  // when the sketch has no document, when the id no longer resolves, or when it resolves to
  // another kind of element; the kind test guards the static_cast.
  Element* element = getDocument() ? getDocument()->getElement(m_sketchPlaneId) : nullptr;
  return element && element->isKindOf(SketchPlane::s_GetARunTimeClass()) ? static_cast<SketchPlane*>(element)
                                                                         : nullptr;
}

ElementId Sketch::getSketchOwnerId() {
  FaultInjector::consult("Sketch::getSketchOwnerId");
  // Returns the stored id without looking it up, so unlike getSketchPlane it does not tell whether
  // that element still exists.
  return m_ownerId;
}

Arr<ElementId> Sketch::getAllElements() {
  FaultInjector::consult("Sketch::getAllElements");
  Arr<ElementId> ids;
  // With a document, ids that no longer resolve are left out: stored ids 5, 7 and 9 with 7 deleted
  // give 5 and 9. Without one nothing can be looked up, so all stored ids are returned. The stored
  // list itself is not changed.
  for (const ElementId& id : m_elementIds)
    if (!getDocument() || getDocument()->getElement(id)) ids.appendOne(id, ArrImpl::kHalf);
  return ids;
}
