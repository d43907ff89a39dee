/*
 * Implements the id, link id and transform members that build or compare value proxies; each
 * getter returns a new object holding a copy.
 */
#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/LinkElementIdProxy.h>
#include <basekitapi/NativeObjectProxy.h>
#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <string>

namespace Quandrel::Zarpo::Proxy::DB {

// A null handle or an object of another class fails the cast and gives false.
bool ElementIdProxy::Equals(const clr::Ref<clr::Object>& other) const {
  const auto* id = dynamic_cast<const ElementIdProxy*>(other.get());
  return id && id->m_id == m_id;
}

int32_t ElementIdProxy::GetHashCode() const {
  // The runtime's hash of a 64-bit integer: both halves folded together.
  const auto value = static_cast<uint64_t>(m_id.asInt64());
  // Equal ids hash alike, as Equals requires, but different ids may collide: -1 gives 0, and so
  // does 4294967297, whose halves are both 1.
  return static_cast<int32_t>(static_cast<uint32_t>(value) ^ static_cast<uint32_t>(value >> 32));
}

clr::Ref<ElementIdProxy> LinkElementIdProxy::get_LinkInstanceId(const clr::Ref<LinkElementIdProxy>& self) {
  return clr::gcnew<ElementIdProxy>(self->m_linkInstanceId);
}

// With link 7 and element 42 this gives the invalid id and get_LinkedElementId gives 42; with an
// invalid link the two swap.
clr::Ref<ElementIdProxy> LinkElementIdProxy::get_HostElementId(const clr::Ref<LinkElementIdProxy>& self) {
  return clr::gcnew<ElementIdProxy>(self->isLinked() ? ElementId() : self->m_elementId);
}

clr::Ref<ElementIdProxy> LinkElementIdProxy::get_LinkedElementId(const clr::Ref<LinkElementIdProxy>& self) {
  return clr::gcnew<ElementIdProxy>(self->isLinked() ? self->m_elementId : ElementId());
}

// The origin is copied, so later changes to the transform do not show in it.
clr::Ref<XYZProxy> TransformProxy::get_Origin(const clr::Ref<TransformProxy>& self) {
  return clr::gcnew<XYZProxy>(self->getNativeObjectAsTrf()->getOrigin());
}

}  // namespace Quandrel::Zarpo::Proxy::DB
