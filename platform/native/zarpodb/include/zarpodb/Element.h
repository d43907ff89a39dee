#pragma once
// The database's element: owned by one document, which gives it its id. Elements are
// referenceable, so weak links (ProxyLink) can watch them and read null once they are deleted.

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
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

  // Fills geomRef with what the pick names in this element's geometry; non-zero when the pick
  // is null, names another element or no object (a negative index).
  virtual Err getGeomRefFromPick(const Pick* pick, GeomRef* geomRef) const;

 private:
  friend class ADocument;
  ElementId m_id;
  ADocument* m_pDocument = nullptr;
};
