#pragma once
// A reference into an element's geometry: the element and the index of one geometric object
// within it. The empty reference names no element. Live references are counted, so tests can
// see that whoever makes one destroys it.

#include <atomic>
#include <cstdint>

#include <basekit/Values.h>

class GeomRef {
 public:
  GeomRef() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  GeomRef(ElementId elementId, int32_t index) noexcept : m_elementId(elementId), m_index(index) {
    s_live.fetch_add(1, std::memory_order_relaxed);
  }
  GeomRef(const GeomRef& other) noexcept : m_elementId(other.m_elementId), m_index(other.m_index) {
    s_live.fetch_add(1, std::memory_order_relaxed);
  }
  GeomRef& operator=(const GeomRef&) noexcept = default;
  ~GeomRef() { s_live.fetch_sub(1, std::memory_order_relaxed); }

  ElementId getElementId() const noexcept { return m_elementId; }
  int32_t getIndex() const noexcept { return m_index; }
  bool isEmpty() const noexcept { return m_elementId == ElementId(); }

  friend bool operator==(const GeomRef& a, const GeomRef& b) noexcept {
    return a.m_elementId == b.m_elementId && a.m_index == b.m_index;
  }

  static int32_t liveCount() noexcept { return s_live.load(std::memory_order_relaxed); }

 private:
  ElementId m_elementId;
  int32_t m_index = -1;
  static inline std::atomic<int32_t> s_live{0};
};
