/*
 * Declares the tolerance proxy, which leaves storage to OwnedValueProxy and adds a typed accessor.
 */
#pragma once
// A clone of an analysis tolerance, owned by the proxy.

#include <corebrixdb/Bridges.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

class ToleranceParamProxy
    : public corebrix::OwnedValueProxy<ToleranceParamProxy, ToleranceParam,
                                       "Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy",
                                       "ToleranceParam"> {
 public:
  // Repeats the name passed to the base as a template argument, so both need the same edit.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy";

  // There is no ownership flag to choose here; explicit keeps a raw pointer from turning into a
  // proxy unasked.
  explicit ToleranceParamProxy(ToleranceParam* object);

  ToleranceParam* getNativeObjectAsToleranceParam();
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
