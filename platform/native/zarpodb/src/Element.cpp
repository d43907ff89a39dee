#include <zarpodb/DBView.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/GeomRef.h>

#include <geomkit/Pick.h>

A_DEFINE_RUNTIME_CLASS(Element, AObject);
A_DEFINE_RUNTIME_CLASS(ElementType, Element);
A_DEFINE_RUNTIME_CLASS(DBView, Element);

Element::~Element() = default;
ElementType::~ElementType() = default;
DBView::~DBView() = default;

Err Element::getGeomRefFromPick(const Pick* pick, GeomRef* geomRef) const {
  if (Err err = FaultInjector::consult("Element::getGeomRefFromPick")) return err;
  if (!pick || !geomRef) return 1;
  if (pick->getElementId() != m_id) return 2;
  if (pick->getIndex() < 0) return 3;
  *geomRef = GeomRef(m_id, pick->getIndex());
  return 0;
}
