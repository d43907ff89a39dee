#pragma once
// Operations on two-dimensional vectors.

#include <cmath>

#include <basekit/Values.h>

namespace UVUtils {

using UV = ::UV;

// The vector scaled to length 1; (0, 0) for a vector too short to have a direction.
inline UV asUnitOrZero(const UV& v) noexcept {
  const double length = std::hypot(v.u, v.v);
  if (!(length > 1e-12) || !std::isfinite(length)) return UV(0, 0);
  return UV(v.u / length, v.v / length);
}

}  // namespace UVUtils
