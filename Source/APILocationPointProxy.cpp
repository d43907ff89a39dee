#include "Source/APILocationPointProxy.h"

#include <clr/Activator.h>

#include <vector>

namespace Quandrel::Zarpo::Proxy::DB {

LocationPointProxy::LocationPointProxy(const clr::Ref<ElementProxy>& pElement,
                                       const clr::Ref<clr::Type>& pType)
    : LocationProxy(pElement) {
  try {
    clr::Ref<clr::Object> strategy = clr::Activator::CreateInstance(
        pType, std::vector<clr::Ref<clr::Object>>{clr::Ref<clr::Object>(this)});
    m_pLocationPointImpl = strategy.as<LocationPointImpl>();
  } catch (...) {
    APIObjectProxy::Dispose(true);
    throw;
  }
}

// A strategy someone else still holds must not reach back into a freed location.
LocationPointProxy::~LocationPointProxy() {
  if (m_pLocationPointImpl) m_pLocationPointImpl->detachLocation();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
