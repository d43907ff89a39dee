#include <basekit/Referenceable.h>

#include <utility>

ReferenceableClass::ProxyHolder::~ProxyHolder() {
  if (!m_pProxyObject) return;
  m_pProxyObject->invalidate(FriendOf<ProxyHolder>(), nullptr);
  m_pProxyObject->release();
}

void ReferenceableClass::ProxyHolder::invalidate(ReferenceableClass* p) noexcept {
  if (m_pProxyObject) m_pProxyObject->invalidate(FriendOf<ProxyHolder>(), p);
}

ProxyObject* ReferenceableClass::ProxyHolder::proxyObject(ReferenceableClass* self) {
  if (!m_pProxyObject) m_pProxyObject = new ProxyObject(self);
  return m_pProxyObject;
}

void ProxyObject::release() noexcept {
  // Acquire-release: whoever frees the record has seen every write of the other sharers,
  // whichever thread each of them released on.
  if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

ProxyLink::ProxyLink(ReferenceableClass* target) : m_pProxyObject(nullptr) {
  if (!target) return;
  ProxyObject* record = target->m_proxyHolder.proxyObject(target);
  record->addRef();
  m_pProxyObject = record;
}

ProxyLink::ProxyLink(const ProxyLink& other) : m_pProxyObject(nullptr) {
  // A dead source gives a null link rather than another sharer of a dead record.
  if (other.ptr()) {
    other.m_pProxyObject->addRef();
    m_pProxyObject = other.m_pProxyObject;
  }
}

ProxyLink& ProxyLink::operator=(const ProxyLink& other) {
  ProxyLink copy(other);
  std::swap(m_pProxyObject, copy.m_pProxyObject);
  return *this;
}

ProxyLink::~ProxyLink() {
  if (m_pProxyObject) m_pProxyObject->release();
}
