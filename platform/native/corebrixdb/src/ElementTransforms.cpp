/*
 * Moves, copies, mirrors and rotates document elements by turning each request into one Trf and
 * handing it to the elements' transformBy. A public call checks its arguments, builds the
 * transform, resolves ids to elements through elementsOf, then either changes the elements in
 * place through transformAll or places altered duplicates through copyInto. Both of those check
 * that the whole batch is transformable before the first change. Separate from this, a
 * process-wide atomic flag records whether journaling is on.
 */
#include <corebrixdb/ElementTransforms.h>

#include <corebrixdb/Transformable.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// The result applies inner first and outer second. Each basis vector of inner goes through the
// linear part of outer alone, while inner's origin is a point and so also takes outer's
// translation.
Trf composeTransforms(const Trf& outer, const Trf& inner) noexcept {
  const XYZ o = outer.getOrigin();
  // Subtracting outer's origin strips the translation from a mapped direction. With outer a shift
  // by (1,0,0), the vector (1,0,0) maps to (2,0,0) and comes back as (1,0,0); without the
  // subtraction the shift would leak into every basis vector.
  const auto linear = [&](const XYZ& v) {
    const XYZ p = outer.apply(v);
    return XYZ(p.x - o.x, p.y - o.y, p.z - o.z);
  };
  return Trf(linear(inner.getBasisX()), linear(inner.getBasisY()), linear(inner.getBasisZ()),
             outer.apply(inner.getOrigin()));
}

namespace {

// Lower bound on the axis length in rotationAbout, below which dividing by the length would give
// no usable direction.
constexpr double kTolerance = 1e-9;

double dot(const XYZ& a, const XYZ& b) noexcept {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The elements the ids name, in ascending id order; every one must be in the document.
std::vector<Element*> elementsOf(ADocument* document, const crs_impl::Set<ElementId>& ids) {
  // The null check comes before the loop, so a null document throws even when the id set is empty.
  // An empty set with a valid document gives an empty vector.
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  std::vector<Element*> elements;
  for (const ElementId& id : ids) {
    Element* element = document->getElement(id);
    if (!element) throw ObjectNotFoundException(L"An element to transform is not in the document.");
    elements.push_back(element);
  }
  return elements;
}

// Lets the single-element calls share the set-based helpers. The set always holds exactly one id.
crs_impl::Set<ElementId> oneId(ElementId id) {
  crs_impl::Set<ElementId> ids;
  ids.insert(id);
  return ids;
}

std::vector<TransformableElement*> transformables(const std::vector<Element*>& elements,
                                                  const wchar_t* refusal) {
  // The full list is built before it is returned, and the first element of another kind throws
  // with the caller's text. A caller that finishes this call first therefore never stops halfway
  // through a batch because of an unsuitable element.
  std::vector<TransformableElement*> result;
  for (Element* element : elements) {
    auto* t = dynamic_cast<TransformableElement*>(element);
    if (!t) throw InvalidOperationApplicationException(refusal);
    result.push_back(t);
  }
  return result;
}

// Copies from the highest source id down; the result pairs with `sources` (ascending).
std::vector<ElementId> copyInto(ADocument* destination, const std::vector<Element*>& sources,
                                const Trf& transform) {
  // The kind check covers all sources before any copy is made. destination is dereferenced below
  // without a test, so callers must have ruled out null.
  const std::vector<TransformableElement*> ts = transformables(sources, L"The element cannot be copied.");
  // Copies are held here until all of them are ready. If copying, setting a parameter or
  // transforming throws, the unique_ptrs free the copies and the destination has received nothing.
  std::vector<std::unique_ptr<Element>> copies(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    copies[i] = ts[i]->copyForTransform();
    // Built-in parameters are carried over before transformBy runs, so the transform acts on a
    // copy that already has them and its effects are not overwritten by source values.
    for (const auto& [number, value] : sources[i]->getBuiltInParameters())
      copies[i]->setBuiltInParameter(number, value);
    // The copy arrives as a plain Element, so it is cast again; the reference form throws
    // std::bad_cast if the copy is not transformable.
    dynamic_cast<TransformableElement&>(*copies[i]).transformBy(transform);
  }
  std::vector<ElementId> ids(sources.size());
  // Sources 0, 1, 2 are added in the order 2, 1, 0, yet each new id is stored at its source's
  // index, which keeps the pairing. The test reads i before decrementing it, so the unsigned
  // counter ends cleanly at zero and an empty list adds nothing.
  for (size_t i = sources.size(); i-- > 0;) ids[i] = destination->addElement(std::move(copies[i]));
  return ids;
}

// A set is ordered by id and not by source, so the pairing that copyInto provides ends here.
crs_impl::Set<ElementId> setOf(const std::vector<ElementId>& ids) {
  crs_impl::Set<ElementId> set;
  for (const ElementId& id : ids) set.insert(id);
  return set;
}

void transformAll(const std::vector<Element*>& elements, const Trf& transform, const wchar_t* refusal) {
  // The range expression is evaluated once before the loop, so an unsuitable element throws before
  // any element has been transformed.
  for (TransformableElement* t : transformables(elements, refusal)) t->transformBy(transform);
}

// Builds p - 2(p·n)n + 2(o·n)n, with o the plane's origin and n its normal, which has to be of
// unit length for this to be a reflection. For the plane x = 3 with normal (1,0,0), d is 6, the
// first column is (-1,0,0) and the origin (6,0,0), so x = 1 goes to 5.
Trf reflectionIn(const Plane& plane) {
  if (!plane.isValid()) throw InvalidArgumentException(L"plane", L"The plane is not valid.");
  const XYZ n = plane.getNormal();
  const double d = 2 * dot(plane.getOrigin(), n);
  // Column k is the k-th unit vector minus 2·n[k]·n; the comparisons yield 1 on the diagonal and 0
  // elsewhere.
  const auto column = [&](double nk, int k) {
    return XYZ((k == 0) - 2 * n.x * nk, (k == 1) - 2 * n.y * nk, (k == 2) - 2 * n.z * nk);
  };
  return Trf(column(n.x, 0), column(n.y, 1), column(n.z, 2), XYZ(d * n.x, d * n.y, d * n.z));
}

// Rodrigues' rotation formula about the unit direction from start to end, with the angle in
// radians and counterclockwise when seen with the axis pointing at the viewer. Swapping the ends
// of the axis reverses the turn.
Trf rotationAbout(const GLine& axis, double angle) {
  const XYZ a = axis.getStart();
  const XYZ e = axis.getEnd();
  const double length = axis.getLength();
  // Written as a negated greater-than so that a NaN length is refused too, since any comparison
  // with NaN is false.
  if (!(length > kTolerance) || !std::isfinite(angle))
    throw InvalidArgumentException(L"axis", L"The axis has no direction or the angle is not finite.");
  const XYZ k((e.x - a.x) / length, (e.y - a.y) / length, (e.z - a.z) / length);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1 - c;
  const XYZ bx(c + t * k.x * k.x, t * k.x * k.y + s * k.z, t * k.x * k.z - s * k.y);
  const XYZ by(t * k.x * k.y - s * k.z, c + t * k.y * k.y, t * k.y * k.z + s * k.x);
  const XYZ bz(t * k.x * k.z + s * k.y, t * k.y * k.z - s * k.x, c + t * k.z * k.z);
  const Trf linear(bx, by, bz, XYZ());
  // The linear part turns about the world origin, so the translation a - R·a is added to hold the
  // axis in place. For a quarter turn about the vertical through a = (1,0,0), R·a is (0,1,0) and
  // the translation (1,-1,0), which sends a back to itself.
  const XYZ ra = linear.apply(a);
  return Trf(bx, by, bz, XYZ(a.x - ra.x, a.y - ra.y, a.z - ra.z));
}

// The argument text names the caller's parameter in the exception, so one helper serves both
// source and destination views.
ADocument* documentOf(const DBView* view, const wchar_t* argument) {
  if (!view) throw InvalidArgumentException(argument, L"The view is null.");
  if (!view->getDocument()) throw InvalidOperationApplicationException(L"The view is in no document.");
  return view->getDocument();
}

// Shared by all threads. Relaxed access makes the flag itself atomic but orders no other memory,
// so it must not be used to publish other data.
std::atomic<bool> s_journaling{true};

}  // namespace

bool ElementTransformUtils::canMirrorElements(ADocument* document,
                                              const crs_impl::Set<ElementId>& elementIds) {
  FaultInjector::consult("ElementTransformUtils::canMirrorElements");
  if (!document || elementIds.size() == 0) return false;
  // A dynamic_cast of null gives null, so an id without an element answers false here, whereas
  // mirrorElements throws for it. An empty set is also false.
  for (const ElementId& id : elementIds)
    if (!dynamic_cast<TransformableElement*>(document->getElement(id))) return false;
  return true;
}

bool ElementTransformUtils::canMirrorElement(ADocument* document, ElementId elementId) {
  FaultInjector::consult("ElementTransformUtils::canMirrorElement");
  return document && dynamic_cast<TransformableElement*>(document->getElement(elementId));
}

Err ElementTransformUtils::moveElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds,
                                        XYZ translation) {
  // A nonzero code ends the call before the document is read, so nothing has moved.
  if (Err err = FaultInjector::consult("ElementTransformUtils::moveElements")) return err;
  const std::vector<Element*> elements = elementsOf(document, elementIds);
  // An unsuitable element is reported as kErrNotMovable before anything moves, while a null
  // document or an unknown id still throws from elementsOf. An empty set moves nothing and returns
  // 0.
  for (Element* element : elements)
    if (!dynamic_cast<TransformableElement*>(element)) return kErrNotMovable;
  transformAll(elements, Trf::translation(translation), L"The element cannot be moved.");
  return 0;
}

Err ElementTransformUtils::moveElement(ADocument* document, ElementId elementId, XYZ translation) {
  if (Err err = FaultInjector::consult("ElementTransformUtils::moveElement")) return err;
  const std::vector<Element*> elements = elementsOf(document, oneId(elementId));
  // front() is valid because oneId supplies one id and elementsOf either resolves it or throws.
  if (!dynamic_cast<TransformableElement*>(elements.front())) return kErrNotMovable;
  transformAll(elements, Trf::translation(translation), L"The element cannot be moved.");
  return 0;
}

crs_impl::Set<ElementId> ElementTransformUtils::copyElements(DBView* sourceView,
                                                             const crs_impl::Set<ElementId>& elementIds,
                                                             DBView* destinationView,
                                                             const Trf* additionalTransform,
                                                             const CopyPasteOptions* /*options*/) {
  FaultInjector::consult("ElementTransformUtils::copyElements(view)");
  ADocument* source = documentOf(sourceView, L"sourceView");
  ADocument* destination = documentOf(destinationView, L"destinationView");
  const std::vector<Element*> elements = elementsOf(source, elementIds);
  return setOf(copyInto(destination, elements, additionalTransform ? *additionalTransform : Trf()));
}

crs_impl::Set<ElementId> ElementTransformUtils::copyElements(ADocument* sourceDocument,
                                                             const crs_impl::Set<ElementId>& elementIds,
                                                             ADocument* destinationDocument,
                                                             const Trf* transform,
                                                             const CopyPasteOptions* /*options*/) {
  FaultInjector::consult("ElementTransformUtils::copyElements(document)");
  if (!destinationDocument) throw InvalidArgumentException(L"destinationDocument", L"The document is null.");
  const std::vector<Element*> elements = elementsOf(sourceDocument, elementIds);
  return setOf(copyInto(destinationDocument, elements, transform ? *transform : Trf()));
}

crs_impl::Set<ElementId> ElementTransformUtils::copyElements(ADocument* document,
                                                             const crs_impl::Set<ElementId>& elementIds,
                                                             XYZ translation) {
  FaultInjector::consult("ElementTransformUtils::copyElements(translation)");
  // elementsOf runs while the arguments are evaluated, so a null document throws before copyInto
  // uses it as the destination.
  return setOf(copyInto(document, elementsOf(document, elementIds), Trf::translation(translation)));
}

crs_impl::Set<ElementId> ElementTransformUtils::copyElement(ADocument* document, ElementId elementId,
                                                            XYZ translation) {
  FaultInjector::consult("ElementTransformUtils::copyElement");
  return setOf(copyInto(document, elementsOf(document, oneId(elementId)), Trf::translation(translation)));
}

Arr<ElementId> ElementTransformUtils::mirrorElements(ADocument* document,
                                                     const crs_impl::Set<ElementId>& elementIds, Plane plane,
                                                     bool mirrorCopies) {
  FaultInjector::consult("ElementTransformUtils::mirrorElements");
  // The plane is checked before the document and the ids, so a bad plane is the error reported
  // when several arguments are wrong.
  const Trf reflection = reflectionIn(plane);
  const std::vector<Element*> elements = elementsOf(document, elementIds);
  std::vector<ElementId> mirrored;
  if (mirrorCopies) {
    // Called just for its check: it throws with the mirror text before copyInto could refuse the
    // same element with its copy text.
    transformables(elements, L"The element cannot be mirrored.");
    mirrored = copyInto(document, elements, reflection);
  } else {
    transformAll(elements, reflection, L"The element cannot be mirrored.");
    // Without copies the returned ids are those of the originals. In both modes the array follows
    // ascending source id, so entry i belongs to source i.
    for (Element* element : elements) mirrored.push_back(element->getId());
  }
  Arr<ElementId> ids;
  for (const ElementId& id : mirrored) ids.appendOne(id, ArrImpl::kHalf);
  return ids;
}

void ElementTransformUtils::mirrorElement(ADocument* document, ElementId elementId, Plane plane) {
  FaultInjector::consult("ElementTransformUtils::mirrorElement");
  const Trf reflection = reflectionIn(plane);
  transformAll(elementsOf(document, oneId(elementId)), reflection, L"The element cannot be mirrored.");
}

void ElementTransformUtils::rotateElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds,
                                           GLine axis, double angle) {
  FaultInjector::consult("ElementTransformUtils::rotateElements");
  const Trf rotation = rotationAbout(axis, angle);
  transformAll(elementsOf(document, elementIds), rotation, L"The element cannot be rotated.");
}

void ElementTransformUtils::rotateElement(ADocument* document, ElementId elementId, GLine axis,
                                          double angle) {
  FaultInjector::consult("ElementTransformUtils::rotateElement");
  const Trf rotation = rotationAbout(axis, angle);
  transformAll(elementsOf(document, oneId(elementId)), rotation, L"The element cannot be rotated.");
}

Owner<Trf> ElementTransformUtils::getTransformFromViewToView(const DBView* sourceView,
                                                             const DBView* destinationView) {
  FaultInjector::consult("ElementTransformUtils::getTransformFromViewToView");
  // Views in different documents, a null view or a source view without a document give an empty
  // Owner, so callers must test the result before using it.
  if (!sourceView || !destinationView || !sourceView->getDocument() ||
      sourceView->getDocument() != destinationView->getDocument())
    return Owner<Trf>();
  return Owner<Trf>(new Trf());
}

void SupressJournalingTransactions::stopJournaling() {
  FaultInjector::consult("SupressJournalingTransactions::stopJournaling");
  // The flag is a plain switch and keeps no count: after two stops, one resume turns journaling on
  // again.
  s_journaling.store(false, std::memory_order_relaxed);
}

void SupressJournalingTransactions::resumeJournaling() {
  FaultInjector::consult("SupressJournalingTransactions::resumeJournaling");
  s_journaling.store(true, std::memory_order_relaxed);
}

bool SupressJournalingTransactions::isJournaling() noexcept {
  return s_journaling.load(std::memory_order_relaxed);
}
