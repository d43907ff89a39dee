#pragma once
// The strategy that reads and writes the point of a point location for one kind of element.
// A strategy supplies Point get (reaching the element through Location()->getElement()) and a
// public constructor taking the location; it may override Point set and Rotation get.
//
// The location holds its strategy; the strategy's way back is a back-link (clr/BackLink.h), so
// the pair never keeps itself alive. A strategy held alone does not keep its location alive (a
// tracing collector would): once the location's last handle went, Location answers null, also
// while the location waits for its finalizer.

#include <clr/BackLink.h>
#include <clr/Object.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LocationProxy;
class LocationPointProxy;
class XYZProxy;

class LocationPointImpl : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationPointImpl";
  using BaseType = clr::Object;

  explicit LocationPointImpl(const clr::Ref<LocationProxy>& pLocation);

  virtual clr::Ref<XYZProxy> get_Point() = 0;
  // Moves the element by the difference to the current point; "Failed to move the element." when
  // the location's Move answers false, "value" for a null point.
  virtual void set_Point(const clr::Ref<XYZProxy>& value);
  // Not supported unless a strategy says otherwise.
  virtual double get_Rotation();

 protected:
  // The location while it lives, else null.
  clr::Ref<LocationProxy> get_Location() const noexcept { return m_pLocation.get(); }

 private:
  clr::BackLink<LocationProxy> m_pLocation;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
