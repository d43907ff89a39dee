#pragma once
// Native value types of the base library.

#include <compare>
#include <cstdint>
#include <win/Windows.h>

struct XYZ {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr XYZ() noexcept = default;
  constexpr XYZ(double x_, double y_, double z_) noexcept : x(x_), y(y_), z(z_) {}
  friend constexpr bool operator==(const XYZ&, const XYZ&) noexcept = default;
};

struct UV {
  double u = 0.0;
  double v = 0.0;

  constexpr UV() noexcept = default;
  constexpr UV(double u_, double v_) noexcept : u(u_), v(v_) {}
  friend constexpr bool operator==(const UV&, const UV&) noexcept = default;
};

class ElementId {
 public:
  // The invalid id.
  constexpr ElementId() noexcept = default;
  constexpr explicit ElementId(int64_t id) noexcept : m_id(id) {}

  constexpr int64_t asInt64() const noexcept { return m_id; }
  constexpr int64_t id() const noexcept { return m_id; }
  friend constexpr auto operator<=>(const ElementId&, const ElementId&) noexcept = default;

 private:
  int64_t m_id = -1;
};

class ScheduleFieldId {
 public:
  // The invalid id.
  constexpr ScheduleFieldId() noexcept = default;
  constexpr explicit ScheduleFieldId(int32_t id) noexcept : m_id(id) {}

  constexpr int32_t id() const noexcept { return m_id; }
  friend constexpr auto operator<=>(const ScheduleFieldId&, const ScheduleFieldId&) noexcept = default;

 private:
  int32_t m_id = -1;
};

// A colour packed as Windows packs a COLORREF: 0x00BBGGRR (red in the low byte).
class AColor {
 public:
  constexpr AColor() noexcept = default;  // black
  constexpr explicit AColor(uint32_t packed) noexcept : m_value(packed) {}
  constexpr AColor(uint8_t red, uint8_t green, uint8_t blue) noexcept
      : m_value(uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16) {}

  constexpr uint32_t asUInt32() const noexcept { return m_value; }
  constexpr uint8_t red() const noexcept { return uint8_t(m_value); }
  constexpr uint8_t green() const noexcept { return uint8_t(m_value >> 8); }
  constexpr uint8_t blue() const noexcept { return uint8_t(m_value >> 16); }
  friend constexpr bool operator==(const AColor&, const AColor&) noexcept = default;

 private:
  uint32_t m_value = 0;
};

enum GUIDconstructionOption : int32_t {
  GUIDnull = 0,      // the null GUID
  GUIDgenerate = 1,  // a newly generated random (version 4) GUID
};

class GUIDvalue {
 public:
  constexpr GUIDvalue() noexcept = default;  // the null GUID
  constexpr explicit GUIDvalue(const GUID& guid) noexcept : m_guid(guid) {}
  explicit GUIDvalue(GUIDconstructionOption option);

  constexpr const GUID& asGUID() const noexcept { return m_guid; }
  friend bool operator==(const GUIDvalue& a, const GUIDvalue& b) noexcept { return a.m_guid == b.m_guid; }

 private:
  GUID m_guid{};
};

// Whole seconds since 1970-01-01 00:00:00 UTC.
class ATime {
 public:
  constexpr ATime() noexcept = default;
  constexpr explicit ATime(int64_t secondsSince1970) noexcept : m_seconds(secondsSince1970) {}

  constexpr int64_t seconds() const noexcept { return m_seconds; }
  friend constexpr auto operator<=>(const ATime&, const ATime&) noexcept = default;

 private:
  int64_t m_seconds = 0;
};

// A reference to an element inside a linked document; default-constructed it is the invalid
// reference, which names no linked element.
class ForeignElemRef {
 public:
  constexpr ForeignElemRef() noexcept = default;
  constexpr explicit ForeignElemRef(ElementId linkedElementId) noexcept : m_id(linkedElementId) {}

  // The element's id inside the linked document.
  constexpr ElementId id() const noexcept { return m_id; }
  friend constexpr auto operator<=>(const ForeignElemRef&, const ForeignElemRef&) noexcept = default;

 private:
  ElementId m_id;
};

// With the invalid foreign reference, an element of the host document and its id; otherwise
// the link instance's id and the element's reference inside the linked document.
class HostOrLinkElementId {
 public:
  constexpr HostOrLinkElementId() noexcept = default;
  constexpr explicit HostOrLinkElementId(ElementId hostOrLinkId,
                                         ForeignElemRef linked = ForeignElemRef()) noexcept
      : m_id(hostOrLinkId), m_linked(linked) {}

  constexpr ElementId elementId() const noexcept { return m_id; }
  constexpr ForeignElemRef foreignRef() const noexcept { return m_linked; }
  friend constexpr auto operator<=>(const HostOrLinkElementId&,
                                    const HostOrLinkElementId&) noexcept = default;

 private:
  ElementId m_id;
  ForeignElemRef m_linked;
};
