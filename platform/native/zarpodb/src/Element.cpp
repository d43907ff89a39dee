/*
 * Stores an element's parameters by number and its curve driver, and hands both out as borrowed
 * pointers, null when absent. The getters and the pick lookup consult the fault injector on entry,
 * so tests can make them fail; setting and removing parameters do not.
 */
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

const ElementParameter* Element::getBuiltInParameter(int64_t builtInParameter) const {
  FaultInjector::consult("Element::getBuiltInParameter");
  auto it = m_parameters.find(builtInParameter);
  // Points into the map: setting the parameter again changes the value seen through it, and
  // removing it leaves it dangling.
  return it == m_parameters.end() ? nullptr : &it->second;
}

void Element::setBuiltInParameter(int64_t builtInParameter, const ElementParameter& value) {
  m_parameters.insert_or_assign(builtInParameter, value);
}

bool Element::removeBuiltInParameter(int64_t builtInParameter) {
  return m_parameters.erase(builtInParameter) != 0;
}

const CurveDriver* Element::getCurveDriver() const {
  FaultInjector::consult("Element::getCurveDriver");
  return m_curveDriver.get();
}

CurveDriver* Element::getCurveDriverForWrite() {
  FaultInjector::consult("Element::getCurveDriverForWrite");
  return m_curveDriver.get();
}
ElementType::~ElementType() = default;
DBView::~DBView() = default;

Err Element::getGeomRefFromPick(const Pick* pick, GeomRef* geomRef) const {
  if (Err err = FaultInjector::consult("Element::getGeomRefFromPick")) return err;
  if (!pick || !geomRef) return 1;
  // Each refusal has its own code and leaves geomRef untouched: on element 5, a pick of element 7
  // gives 2.
  if (pick->getElementId() != m_id) return 2;
  if (pick->getIndex() < 0) return 3;
  *geomRef = GeomRef(m_id, pick->getIndex());
  return 0;
}
