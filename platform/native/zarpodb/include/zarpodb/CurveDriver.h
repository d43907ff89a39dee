#pragma once
// What drives an element along a curve: the curve element it follows. Elements that are not
// driven by a curve have none.

#include <basekit/Values.h>

class CurveDriver {
 public:
  CurveDriver() noexcept = default;
  explicit CurveDriver(ElementId curveId) noexcept : m_curveId(curveId) {}

  ElementId getCurveId() const noexcept { return m_curveId; }
  void setCurveId(ElementId id) noexcept { m_curveId = id; }

 private:
  ElementId m_curveId;
};
