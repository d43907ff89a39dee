#pragma once
// A reference into an element's geometry: the element and the index of one geometric object
// within it. The empty reference names no element.

#include <cstdint>

#include <basekit/Values.h>

class GeomRef {
 public:
  GeomRef() noexcept = default;
  GeomRef(ElementId elementId, int32_t index) noexcept : m_elementId(elementId), m_index(index) {}

  ElementId getElementId() const noexcept { return m_elementId; }
  int32_t getIndex() const noexcept { return m_index; }
  bool isEmpty() const noexcept { return m_elementId == ElementId(); }

  friend bool operator==(const GeomRef&, const GeomRef&) noexcept = default;

 private:
  ElementId m_elementId;
  int32_t m_index = -1;
};
