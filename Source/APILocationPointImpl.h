#pragma once
// The strategy that reads and writes the point of a point location for one kind of element.
// A strategy supplies Point get (reaching the element through Location()->getElement()) and a
// public constructor taking the location; it may override Point set and Rotation get.
//
// The location holds its strategy; the strategy's way back is a plain pointer, so the pair never
// keeps itself alive. The location that keeps a strategy clears that pointer when it goes, and
// the strategy then answers a null location.

#include <clr/Object.h>

#include "runtime/Identity.h"

#include <atomic>

namespace Quandrel::Zarpo::Proxy::DB {

class LocationProxy;
class LocationPointProxy;
class XYZProxy;

class LocationPointImpl : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationPointImpl";
  using BaseType = clr::Object;

  explicit LocationPointImpl(const clr::Ref<LocationProxy>& pLocation) noexcept;

  virtual clr::Ref<XYZProxy> get_Point() = 0;
  // Moves the element by the difference to the current point; "Failed to move the element." when
  // the location's Move answers false, "value" for a null point.
  virtual void set_Point(const clr::Ref<XYZProxy>& value);
  // Not supported unless a strategy says otherwise.
  virtual double get_Rotation();

 protected:
  clr::Ref<LocationProxy> get_Location() const noexcept;

 private:
  friend class LocationPointProxy;
  void detachLocation() noexcept { m_pLocation.store(nullptr, std::memory_order_release); }

  std::atomic<LocationProxy*> m_pLocation;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
