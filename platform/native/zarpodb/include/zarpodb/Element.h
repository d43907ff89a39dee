#pragma once
// The database's element: owned by one document, which gives it its id. Elements are
// referenceable, so weak links (ProxyLink) can watch them and read null once they are deleted.

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>

class ADocument;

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

 private:
  friend class ADocument;
  ElementId m_id;
  ADocument* m_pDocument = nullptr;
};
