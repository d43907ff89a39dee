#pragma once
// The location of an element placed at one point. Its strategy, made once from the type the
// caller chose for the kind of element, reads and writes the point.

#include <clr/Object.h>
#include <clr/Type.h>

#include "Source/APILocationPointImpl.h"
#include "Source/APILocationProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LocationPointProxy : public LocationProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationPointProxy";
  using BaseType = LocationProxy;

  // pType is created with this location as its only argument; a type that is no strategy leaves
  // the location without one. A failing creation disposes the location and passes on.
  LocationPointProxy(const clr::Ref<ElementProxy>& pElement, const clr::Ref<clr::Type>& pType);

  // Each fails with InvalidOperationExceptionProxy and an empty message without a strategy.
  static clr::Ref<XYZProxy> get_Point(const clr::Ref<LocationPointProxy>& self);
  static void set_Point(const clr::Ref<LocationPointProxy>& self, const clr::Ref<XYZProxy>& value);
  static double get_Rotation(const clr::Ref<LocationPointProxy>& self);

 protected:
  const clr::Ref<LocationPointImpl>& get_LocationPointImpl() const noexcept { return m_pLocationPointImpl; }

 private:
  clr::Ref<LocationPointImpl> m_pLocationPointImpl;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
