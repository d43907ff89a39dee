/*
 * Compares two command ids by their Guids, so two different proxies that hold the same Guid are
 * equal.
 */
#include "gensrc/bridges/APIExternalDataManagerCommandIdProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

bool ExternalDataManagerCommandIdProxy::op_Equality(
    const clr::Ref<ExternalDataManagerCommandIdProxy>& a,
    const clr::Ref<ExternalDataManagerCommandIdProxy>& b) noexcept {
  // Settles the null cases first, because the next line dereferences both.
  if (!a || !b) return !a && !b;
  return a.get()->get_Guid() == b.get()->get_Guid();
}

}  // namespace Quandrel::Zarpo::Proxy::UI
