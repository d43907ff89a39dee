/*
 * Builds managed proxies for native spot-elevation styles.
 */
#include "gensrc/annotation/APISpotElevationStyleProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SpotDimensionTypeProxy::SpotDimensionTypeProxy(SpotElevationStyle* object, bool owned)
    : DerivedProxy(object, owned) {}

// Native must be a SpotElevationStyle; a plain DimensionStyle would get through the cast
// unnoticed.
clr::Ref<clr::Object> SpotDimensionTypeProxy_SpotElevationStyle_Creator(void* native, bool owned) {
  return clr::gcnew<SpotDimensionTypeProxy>(static_cast<SpotElevationStyle*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
