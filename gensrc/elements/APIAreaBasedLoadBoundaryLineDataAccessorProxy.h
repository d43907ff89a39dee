#pragma once
// The level range of an area-based load boundary line. The proxy a curve element hands out owns
// its accessor; one over an accessor the database keeps watches it.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "runtime/Identity.h"
#include "runtime/WeakOrOwnedProxy.h"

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
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Electrical
