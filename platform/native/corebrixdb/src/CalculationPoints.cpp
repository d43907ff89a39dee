// The calculation locations of spatial elements.

#include <cmath>

#include <corebrixdb/Elements.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

namespace {

// False as soon as one coordinate is infinite or NaN.
bool finite(const XYZ& p) noexcept {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The squares can overflow for finite points that lie extremely far apart; the result is then
// infinite, which acceptable() rejects.
double distance(const XYZ& a, const XYZ& b) noexcept {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The one rule behind the setters and the isAcceptable queries of the from/to pair, so a query and
// its setter agree on the same point.
bool acceptable(const XYZ& candidate, const XYZ& other) noexcept {
  // The comparison is false for a separation that is not finite, so one check covers both rules.
  const double separation = distance(candidate, other);
  // Infinity would pass the comparison with the minimum, which is why the separation is tested for
  // being finite as well. A separation of exactly the minimum is accepted.
  return finite(candidate) && std::isfinite(separation) &&
         separation >= SpatialElementFromToCalculationPoints::kMinimumSeparation;
}

// Pushed away from `other` along the line through both, along x when they coincide.
XYZ madeAcceptable(const XYZ& candidate, const XYZ& other, const wchar_t* argument) {
  // A point that is not finite gives no direction to push along, so it is refused instead of
  // adjusted.
  if (!finite(candidate)) throw InvalidArgumentException(argument, L"The point is not finite.");
  if (acceptable(candidate, other)) return candidate;
  const double separation = distance(candidate, other);
  XYZ direction(1, 0, 0);
  // Dividing by a zero separation would give NaN, so coinciding points keep the x direction set
  // above.
  if (separation > 0)
    direction = XYZ((candidate.x - other.x) / separation, (candidate.y - other.y) / separation,
                    (candidate.z - other.z) / separation);
  constexpr double d = SpatialElementFromToCalculationPoints::kMinimumSeparation;
  // Measured from the other point, not from the candidate. With other at the origin, minimum d and
  // a candidate at (0, d/2, 0), the direction is (0, 1, 0) and the result (0, d, 0).
  return XYZ(other.x + direction.x * d, other.y + direction.y * d, other.z + direction.z * d);
}

}  // namespace

XYZ SpatialElementCalculationLocation::getMarkerPosition() const {
  FaultInjector::consult("SpatialElementCalculationLocation::getMarkerPosition");
  return m_markerPosition;
}

XYZ SpatialElementCalculationPoint::getPosition() const {
  FaultInjector::consult("SpatialElementCalculationPoint::getPosition");
  return m_position;
}

// A single point has no partner to keep away from, so being finite is the only condition. On a
// throw the old position stays.
void SpatialElementCalculationPoint::setPosition(const XYZ& position) {
  FaultInjector::consult("SpatialElementCalculationPoint::setPosition");
  if (!finite(position)) throw InvalidArgumentException(L"position", L"The point is not finite.");
  m_position = position;
}

XYZ SpatialElementFromToCalculationPoints::getFromPosition() const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::getFromPosition");
  return m_from;
}

XYZ SpatialElementFromToCalculationPoints::getToPosition() const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::getToPosition");
  return m_to;
}

// Checked against the current to position, so the order matters when both points move. To shift
// from x = 0 and to x = 10 onto 10 and 20, set the to position first; setting from first would
// measure a separation of 0 from the old to.
void SpatialElementFromToCalculationPoints::setFromPosition(const XYZ& fromPosition) {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::setFromPosition");
  if (!acceptable(fromPosition, m_to))
    throw InvalidArgumentException(L"fromPosition", L"The from position is not acceptable.");
  m_from = fromPosition;
}

void SpatialElementFromToCalculationPoints::setToPosition(const XYZ& toPosition) {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::setToPosition");
  if (!acceptable(toPosition, m_from))
    throw InvalidArgumentException(L"toPosition", L"The to position is not acceptable.");
  m_to = toPosition;
}

// Needs no check: the separation is the same in both directions, so a swap keeps the pair as
// acceptable as it was.
void SpatialElementFromToCalculationPoints::flip() {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::flip");
  const XYZ from = m_from;
  m_from = m_to;
  m_to = from;
}

bool SpatialElementFromToCalculationPoints::isAcceptableFromPosition(const XYZ& fromPosition) const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::isAcceptableFromPosition");
  return acceptable(fromPosition, m_to);
}

bool SpatialElementFromToCalculationPoints::isAcceptableToPosition(const XYZ& toPosition) const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::isAcceptableToPosition");
  return acceptable(toPosition, m_from);
}

// Changes nothing in the pair; the caller has to pass the result to setFromPosition() for it to
// take effect.
XYZ SpatialElementFromToCalculationPoints::makeFromPositionAcceptable(const XYZ& newFromLocation) const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::makeFromPositionAcceptable");
  return madeAcceptable(newFromLocation, m_to, L"newFromLocation");
}

XYZ SpatialElementFromToCalculationPoints::makeToPositionAcceptable(const XYZ& newToLocation) const {
  FaultInjector::consult("SpatialElementFromToCalculationPoints::makeToPositionAcceptable");
  return madeAcceptable(newToLocation, m_from, L"newToLocation");
}
