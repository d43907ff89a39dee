/*
 * Builds managed proxies for native colour-fill legends.
 */
#include "gensrc/annotation/APIColorFillLegendProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ColorFillLegendProxy::ColorFillLegendProxy(ColorFillLegend* object, bool owned)
    : DerivedProxy(object, owned) {}

// The void* must have started as a ColorFillLegend*, since nothing here checks its type.
clr::Ref<clr::Object> ColorFillLegendProxy_ColorFillLegend_Creator(void* native, bool owned) {
  return clr::gcnew<ColorFillLegendProxy>(static_cast<ColorFillLegend*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
