#include "Source/APILocationPointImpl.h"

#include "Source/APILocationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

LocationPointImpl::LocationPointImpl(const clr::Ref<LocationProxy>& pLocation) noexcept
    : m_pLocation(pLocation.get()) {}

clr::Ref<LocationProxy> LocationPointImpl::get_Location() const noexcept {
  return clr::Ref<LocationProxy>(m_pLocation.load(std::memory_order_acquire));
}

}  // namespace Quandrel::Zarpo::Proxy::DB
