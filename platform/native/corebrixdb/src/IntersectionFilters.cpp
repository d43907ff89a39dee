/*
 * Decides which elements can take part in an intersection test and holds what they are tested
 * against, another element or a solid. Each filter's two constructors share one helper that
 * refuses null and builds the member: a link for an element, an owned copy for a solid. The
 * getters hand out what those members refer to, without passing on ownership.
 */
#include <corebrixdb/Connectors.h>
#include <corebrixdb/Elements.h>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

bool ElementIntersectsFilter::isCategorySupported(const Element* element) {
  FaultInjector::consult("ElementIntersectsFilter::isCategorySupported");
  if (!element) throw InvalidArgumentException(L"element", L"The element is null.");
  return element->isKindOf(CombinableElement::s_GetARunTimeClass()) ||
         element->isKindOf(ConnectorElem::s_GetARunTimeClass());
}

// Asks for the same kinds as isCategorySupported and also for membership of a document, so a
// connector that is in no document passes there and fails here.
bool ElementIntersectsFilter::isElementSupported(const Element* element) {
  FaultInjector::consult("ElementIntersectsFilter::isElementSupported");
  if (!element) throw InvalidArgumentException(L"element", L"The element is null.");
  return element->getDocument() != nullptr && (element->isKindOf(CombinableElement::s_GetARunTimeClass()) ||
                                               element->isKindOf(ConnectorElem::s_GetARunTimeClass()));
}

namespace {
ProxyLink linkTo(const Element* element) {
  if (!element) throw InvalidArgumentException(L"element", L"The element is null.");
  // The link only watches the element; nothing reaches it for writing through the filter's own
  // rules.
  return ProxyLink(const_cast<Element*>(element)->asReferenceableClass());
}

// The filter owns a GBRep of its own, so ownership of the solid passed in stays with the caller.
std::unique_ptr<GBRep> copyOf(const GBRep* solid) {
  if (!solid) throw InvalidArgumentException(L"solid", L"The solid is null.");
  return std::make_unique<GBRep>(*solid);
}
}  // namespace

ElementIntersectsElementFilter::ElementIntersectsElementFilter(const Element* element) {
  FaultInjector::consult("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)");
  m_element = linkTo(element);
}

ElementIntersectsElementFilter::ElementIntersectsElementFilter(const Element* element, bool inverted)
    : ElementIntersectsFilter(inverted) {
  FaultInjector::consult("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)");
  m_element = linkTo(element);
}

Element* ElementIntersectsElementFilter::getElement() const {
  FaultInjector::consult("ElementIntersectsElementFilter::getElement");
  // The cast relies on linkTo being the one source of m_element here, which makes the link from an
  // Element.
  return static_cast<Element*>(m_element.ptr());
}

ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(const GBRep* solid) {
  FaultInjector::consult("ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid)");
  m_solid = copyOf(solid);
}

ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(const GBRep* solid, bool inverted)
    : ElementIntersectsFilter(inverted) {
  FaultInjector::consult("ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid, inverted)");
  m_solid = copyOf(solid);
}

GBRep* ElementIntersectsSolidFilter::getSolid() {
  FaultInjector::consult("ElementIntersectsSolidFilter::getSolid");
  // m_solid keeps ownership: the caller must not delete the result or use it after the filter is
  // gone, and changes made through it change the filter's own solid.
  return m_solid.get();
}
