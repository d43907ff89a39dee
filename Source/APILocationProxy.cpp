#include "Source/APILocationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// A null element proxy fails through Ref's null test before anything is kept.
LocationProxy::LocationProxy(const clr::Ref<ElementProxy>& pElement)
    : APIObjectProxy(pElement->getElement()), m_pElement(pElement) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
