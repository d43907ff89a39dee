#pragma once
// An element of the host document, or an element inside a linked document together with the
// link instance that shows it.

#include <basekit/Values.h>
#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ElementIdProxy;

class LinkElementIdProxy : public clr::Object {
 public:
  using BaseType = clr::Object;

  // A host element: the invalid link instance id and the element's own id.
  LinkElementIdProxy(ElementId linkInstanceId, ElementId elementId) noexcept
      : m_linkInstanceId(linkInstanceId), m_elementId(elementId) {}

  // The invalid id for a host element.
  static clr::Ref<ElementIdProxy> get_LinkInstanceId(const clr::Ref<LinkElementIdProxy>& self);
  // The invalid id for a linked element.
  static clr::Ref<ElementIdProxy> get_HostElementId(const clr::Ref<LinkElementIdProxy>& self);
  // The id inside the linked document; the invalid id for a host element.
  static clr::Ref<ElementIdProxy> get_LinkedElementId(const clr::Ref<LinkElementIdProxy>& self);

 private:
  bool isLinked() const noexcept { return m_linkInstanceId != ElementId(); }

  ElementId m_linkInstanceId;
  ElementId m_elementId;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
