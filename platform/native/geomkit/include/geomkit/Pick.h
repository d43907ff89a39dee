#pragma once
// References into geometry, transforms and boxes: plain values without run-time class records.

#include <atomic>
#include <cstdint>

#include <basekit/Values.h>

#include <Owner.h>

// A reference to one geometric object of an element: the element, the object's index within
// it, and the kind of object (a face, an edge, a point...; the numbering is the caller's).
class Pick {
 public:
  Pick() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  Pick(ElementId elementId, int32_t index, int32_t kind = 0) noexcept
      : m_elementId(elementId), m_index(index), m_kind(kind) {
    s_live.fetch_add(1, std::memory_order_relaxed);
  }
  Pick(const Pick& other) noexcept
      : m_elementId(other.m_elementId), m_index(other.m_index), m_kind(other.m_kind) {
    s_live.fetch_add(1, std::memory_order_relaxed);
  }
  Pick& operator=(const Pick&) noexcept = default;
  ~Pick() { s_live.fetch_sub(1, std::memory_order_relaxed); }

  ElementId getElementId() const noexcept { return m_elementId; }
  int32_t getIndex() const noexcept { return m_index; }
  int32_t getKind() const noexcept { return m_kind; }
  Owner<Pick> copy() const { return Owner<Pick>(new Pick(*this)); }

  static int32_t liveCount() noexcept { return s_live.load(std::memory_order_relaxed); }

 private:
  ElementId m_elementId;
  int32_t m_index = -1;
  int32_t m_kind = 0;
  static std::atomic<int32_t> s_live;
};

// An affine transform: a 3x3 basis (columns basisX, basisY, basisZ) and an origin. Plain data,
// so it is freed without running a destructor.
class Trf {
 public:
  constexpr Trf() noexcept = default;
  constexpr Trf(const XYZ& basisX, const XYZ& basisY, const XYZ& basisZ, const XYZ& origin) noexcept
      : m_basisX(basisX), m_basisY(basisY), m_basisZ(basisZ), m_origin(origin) {}
  constexpr Trf(const Trf& other) noexcept
      : m_basisX(other.m_basisX),
        m_basisY(other.m_basisY),
        m_basisZ(other.m_basisZ),
        m_origin(other.m_origin) {}
  constexpr Trf& operator=(const Trf&) noexcept = default;

  static constexpr Trf translation(const XYZ& offset) noexcept {
    return Trf(XYZ(1, 0, 0), XYZ(0, 1, 0), XYZ(0, 0, 1), offset);
  }

  constexpr const XYZ& getBasisX() const noexcept { return m_basisX; }
  constexpr const XYZ& getBasisY() const noexcept { return m_basisY; }
  constexpr const XYZ& getBasisZ() const noexcept { return m_basisZ; }
  constexpr const XYZ& getOrigin() const noexcept { return m_origin; }

  constexpr XYZ apply(const XYZ& p) const noexcept {
    return XYZ(m_origin.x + m_basisX.x * p.x + m_basisY.x * p.y + m_basisZ.x * p.z,
               m_origin.y + m_basisX.y * p.x + m_basisY.y * p.y + m_basisZ.y * p.z,
               m_origin.z + m_basisX.z * p.x + m_basisY.z * p.y + m_basisZ.z * p.z);
  }
  friend constexpr bool operator==(const Trf&, const Trf&) noexcept = default;

 private:
  XYZ m_basisX{1, 0, 0};
  XYZ m_basisY{0, 1, 0};
  XYZ m_basisZ{0, 0, 1};
  XYZ m_origin;
};

// A box in the plane of a view: minimum and maximum corners.
class Outline {
 public:
  Outline() noexcept = default;
  Outline(const UV& minimum, const UV& maximum) noexcept : m_min(minimum), m_max(maximum) {}

  const UV& getMin() const noexcept { return m_min; }
  const UV& getMax() const noexcept { return m_max; }
  bool isEmpty() const noexcept { return m_max.u < m_min.u || m_max.v < m_min.v; }
  Owner<Outline> copy() const { return Owner<Outline>(new Outline(*this)); }

 private:
  UV m_min{0, 0};
  UV m_max{-1, -1};
};

// An axis-aligned box in model space, with the transform it is placed by.
class BoundedSpace {
 public:
  BoundedSpace() noexcept = default;
  BoundedSpace(const XYZ& minimum, const XYZ& maximum) noexcept : m_min(minimum), m_max(maximum) {}

  const XYZ& getMin() const noexcept { return m_min; }
  const XYZ& getMax() const noexcept { return m_max; }
  const Trf& getTransform() const noexcept { return m_transform; }
  void setTransform(const Trf& transform) noexcept { m_transform = transform; }

 private:
  XYZ m_min;
  XYZ m_max;
  Trf m_transform;
};
