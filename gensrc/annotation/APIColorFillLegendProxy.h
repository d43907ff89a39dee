#pragma once
// ColorFillLegend: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ColorFillLegendProxy : public corebrix::DerivedProxy<ColorFillLegendProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ColorFillLegendProxy";
  using BaseType = DB::ElementProxy;

  ColorFillLegendProxy(ColorFillLegend* object, bool owned);
};

clr::Ref<clr::Object> ColorFillLegendProxy_ColorFillLegend_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
