#pragma once
// What a new dimension is made of; the options of each kind of dimension derive from it and
// keep their object here.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DimensionGeometryOptionsProxy
    : public corebrix::WeakOrOwnedProxy<DimensionGeometryOptionsProxy, DimensionGeometryOptions,
                                        "Quandrel::Zarpo::Proxy::DB::DimensionGeometryOptionsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DimensionGeometryOptionsProxy";

  DimensionGeometryOptionsProxy(DimensionGeometryOptions* object, bool owned);

  DimensionGeometryOptions* getNativeObjectAsDimensionGeometryOptions() { return getValidObject(); }
};

inline constexpr auto& DimensionGeometryOptionsProxy_DimensionGeometryOptions_Creator =
    create<DimensionGeometryOptionsProxy, DimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
