/*
 * Wraps a native FamilyGeomCombination in a new managed GeomCombinationProxy, passing on the owned
 * flag.
 */
#include "gensrc/elements/APIFamilyGeomCombinationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> GeomCombinationProxy_FamilyGeomCombination_Creator(void* native, bool owned) {
  return clr::gcnew<GeomCombinationProxy>(static_cast<FamilyGeomCombination*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
