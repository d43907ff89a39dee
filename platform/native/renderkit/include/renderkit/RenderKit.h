#pragma once
// Graphics ids and rendering settings.

#include <atomic>
#include <cstdint>

// Which family views show an element in, as a bit set; -1 is the invalid value.
class FamElemVisibility {
 public:
  constexpr explicit FamElemVisibility(int32_t value) noexcept : m_value(value) {}
  constexpr int32_t value() const noexcept { return m_value; }
  constexpr bool isValid() const noexcept { return m_value != -1; }
  friend constexpr bool operator==(const FamElemVisibility&, const FamElemVisibility&) noexcept = default;

 private:
  int32_t m_value;
};

// Which views show an extrusion, as a bit set; -1 is the invalid value.
class ExtrusionElemVisibility {
 public:
  constexpr explicit ExtrusionElemVisibility(int32_t value) noexcept : m_value(value) {}
  constexpr int32_t value() const noexcept { return m_value; }
  constexpr bool isValid() const noexcept { return m_value != -1; }
  friend constexpr bool operator==(const ExtrusionElemVisibility&,
                                   const ExtrusionElemVisibility&) noexcept = default;

 private:
  int32_t m_value;
};

// An index into the colour table; -1 is the invalid colour, -2 the default one.
class ColorId {
 public:
  constexpr explicit ColorId(int32_t index) noexcept : m_index(index) {}
  constexpr int32_t index() const noexcept { return m_index; }
  friend constexpr bool operator==(const ColorId&, const ColorId&) noexcept = default;

 private:
  int32_t m_index;
};

// The settings a rendered view is produced with. Counts its live instances so that whoever
// receives a clone can be checked for releasing it once.
class GRenderSettings {
 public:
  GRenderSettings() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  GRenderSettings(const GRenderSettings& other) noexcept
      : m_qualityLevel(other.m_qualityLevel), m_resolutionDpi(other.m_resolutionDpi) {
    s_live.fetch_add(1, std::memory_order_relaxed);
  }
  GRenderSettings& operator=(const GRenderSettings&) noexcept = default;
  ~GRenderSettings();

  int32_t getQualityLevel() const noexcept { return m_qualityLevel; }
  void setQualityLevel(int32_t level) noexcept { m_qualityLevel = level; }
  int32_t getResolutionDpi() const noexcept { return m_resolutionDpi; }
  void setResolutionDpi(int32_t dpi) noexcept { m_resolutionDpi = dpi; }
  // A new object equal to this one; the caller owns it.
  GRenderSettings* __cloneForAPIOnly() const { return new GRenderSettings(*this); }

  static int32_t liveCount() noexcept { return s_live.load(std::memory_order_relaxed); }

 private:
  int32_t m_qualityLevel = 0;
  int32_t m_resolutionDpi = 150;
  static std::atomic<int32_t> s_live;
};
