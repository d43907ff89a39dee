#pragma once
// The level range of an area-based load boundary line. The proxy a curve element hands out owns
// its accessor; one over an accessor the database keeps watches it.

#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {
class ElementIdProxy;
}

namespace Quandrel::Zarpo::Proxy::DB::Electrical {

class AreaBasedLoadBoundaryLineDataProxy
    : public corebrix::WeakOrOwnedProxy<
          AreaBasedLoadBoundaryLineDataProxy, AreaBasedLoadBoundaryLineDataAccessor,
          "Quandrel::Zarpo::Proxy::DB::Electrical::AreaBasedLoadBoundaryLineDataProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Electrical::AreaBasedLoadBoundaryLineDataProxy";

  AreaBasedLoadBoundaryLineDataProxy(AreaBasedLoadBoundaryLineDataAccessor* object, bool owned);
  explicit AreaBasedLoadBoundaryLineDataProxy(AreaBasedLoadBoundaryLineDataAccessor* object);

  AreaBasedLoadBoundaryLineDataAccessor* getNativeObjectAsAreaBasedLoadBoundaryLineDataAccessor();

  using Self = clr::Ref<AreaBasedLoadBoundaryLineDataProxy>;
  static clr::Ref<ElementIdProxy> get_BottomLevelId(const Self& self);
  static void set_BottomLevelId(const Self& self, const clr::Ref<ElementIdProxy>& levelId);
  static clr::Ref<ElementIdProxy> get_TopLevelId(const Self& self);
  static void set_TopLevelId(const Self& self, const clr::Ref<ElementIdProxy>& levelId);
  static bool IsLevelWithinRange(const Self& self, const clr::Ref<ElementIdProxy>& levelId);
  static bool IsElevationWithinRange(const Self& self, double elev);
  // A new hash set of new id proxies, made from a copy of the accessor's set.
  static clr::Ref<clr::ISet<ElementIdProxy>> GetLevelIdsInRange(const Self& self);
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Electrical
