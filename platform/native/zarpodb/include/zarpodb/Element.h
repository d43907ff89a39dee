#pragma once
// The database's element: owned by one document, which gives it its id. Elements are
// referenceable, so weak links (ProxyLink) can watch them and read null once they are deleted.
// An element carries the built-in parameters set on it, by their (negative) numbers.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <zarpodb/CurveDriver.h>
#include <zarpodb/ElementParameter.h>
#include <zarpodb/Err.h>

class ADocument;
class GeomRef;
class Pick;

class Element : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(Element)
 public:
  Element() noexcept = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  ~Element() override;

  // The invalid id and null until a document takes the element.
  ElementId getId() const noexcept { return m_id; }
  ADocument* getDocument() const noexcept { return m_pDocument; }

  // Null when the element does not carry the parameter.
  const ElementParameter* getBuiltInParameter(int64_t builtInParameter) const;
  void setBuiltInParameter(int64_t builtInParameter, const ElementParameter& value);
  // False when the element did not carry it.
  bool removeBuiltInParameter(int64_t builtInParameter);
  const std::map<int64_t, ElementParameter>& getBuiltInParameters() const noexcept { return m_parameters; }

  // The curve the element is driven by; null for an element that is not driven by a curve.
  // Virtual so that an element class may answer a driver of its own.
  virtual const CurveDriver* getCurveDriver() const;
  virtual CurveDriver* getCurveDriverForWrite();
  // Gives the element a driver (null: none).
  void setCurveDriver(std::unique_ptr<CurveDriver> driver) noexcept { m_curveDriver = std::move(driver); }
  // Fills geomRef with what the pick names in this element's geometry; non-zero when the pick
  // is null, names another element or no object (a negative index).
  virtual Err getGeomRefFromPick(const Pick* pick, GeomRef* geomRef) const;

 private:
  friend class ADocument;
  ElementId m_id;
  ADocument* m_pDocument = nullptr;
  std::map<int64_t, ElementParameter> m_parameters;
  std::unique_ptr<CurveDriver> m_curveDriver;
};
