#pragma once
// The geometric intersection filters: the slow filter proxy base holds the native filter.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementSlowFilterProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ElementIntersectsFilterProxy
    : public corebrix::DerivedProxy<ElementIntersectsFilterProxy, ElementSlowFilterProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ElementIntersectsFilterProxy";
  using BaseType = ElementSlowFilterProxy;

  ElementIntersectsFilterProxy(ElementIntersectsFilter* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ElementIntersectsFilterProxy(ElementIntersectsFilter* object) : DerivedProxy(object) {}

  // Null when the native filter is of another class.
  ElementIntersectsFilter* getNativeObjectAsElementIntersectsFilter() const {
    return corebrix::downcast<ElementIntersectsFilter*>(getNativeObjectAsElementSlowFilter());
  }
};

class ElementIntersectsElementFilterProxy
    : public corebrix::DerivedProxy<ElementIntersectsElementFilterProxy, ElementIntersectsFilterProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ElementIntersectsElementFilterProxy";
  using BaseType = ElementIntersectsFilterProxy;

  ElementIntersectsElementFilterProxy(ElementIntersectsElementFilter* object, bool owned)
      : DerivedProxy(object, owned) {}
  explicit ElementIntersectsElementFilterProxy(ElementIntersectsElementFilter* object)
      : DerivedProxy(object) {}

  // Null when the native filter is of another kind.
  ElementIntersectsElementFilter* getNativeObjectAsElementIntersectsElementFilter() const {
    return corebrix::downcast<ElementIntersectsElementFilter*>(getNativeObjectAsElementIntersectsFilter());
  }
};

class ElementIntersectsSolidFilterProxy
    : public corebrix::DerivedProxy<ElementIntersectsSolidFilterProxy, ElementIntersectsFilterProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ElementIntersectsSolidFilterProxy";
  using BaseType = ElementIntersectsFilterProxy;

  ElementIntersectsSolidFilterProxy(ElementIntersectsSolidFilter* object, bool owned)
      : DerivedProxy(object, owned) {}
  explicit ElementIntersectsSolidFilterProxy(ElementIntersectsSolidFilter* object) : DerivedProxy(object) {}

  // Null when the native filter is of another kind.
  ElementIntersectsSolidFilter* getNativeObjectAsElementIntersectsSolidFilter() const {
    return corebrix::downcast<ElementIntersectsSolidFilter*>(getNativeObjectAsElementIntersectsFilter());
  }
};

clr::Ref<clr::Object> ElementIntersectsElementFilterProxy_ElementIntersectsElementFilter_Creator(void* native,
                                                                                                 bool owned);
clr::Ref<clr::Object> ElementIntersectsFilterProxy_ElementIntersectsFilter_Creator(void* native, bool owned);
clr::Ref<clr::Object> ElementIntersectsSolidFilterProxy_ElementIntersectsSolidFilter_Creator(void* native,
                                                                                             bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
