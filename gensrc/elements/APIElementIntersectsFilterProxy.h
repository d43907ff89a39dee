#pragma once
// The geometric intersection filters: the slow filter proxy base holds the native filter.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <dbapi/ElementSlowFilterProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SolidProxy;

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

  static bool IsCategorySupported(const clr::Ref<ElementProxy>& element);
  static bool IsElementSupported(const clr::Ref<ElementProxy>& element);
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
  // A new native filter, owned; without inverted the native one-argument constructor is used.
  ElementIntersectsElementFilterProxy(const clr::Ref<ElementProxy>& element, bool inverted);
  explicit ElementIntersectsElementFilterProxy(const clr::Ref<ElementProxy>& element);

  // Null when the native filter is of another kind.
  ElementIntersectsElementFilter* getNativeObjectAsElementIntersectsElementFilter() const {
    return corebrix::downcast<ElementIntersectsElementFilter*>(getNativeObjectAsElementIntersectsFilter());
  }

  // The element in its most specific proxy, borrowed; null when there is none.
  static clr::Ref<ElementProxy> GetElement(const clr::Ref<ElementIntersectsElementFilterProxy>& self);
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
  ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid, bool inverted);
  explicit ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid);

  // Null when the native filter is of another kind.
  ElementIntersectsSolidFilter* getNativeObjectAsElementIntersectsSolidFilter() const {
    return corebrix::downcast<ElementIntersectsSolidFilter*>(getNativeObjectAsElementIntersectsFilter());
  }

  // The solid, borrowed; null when there is none or its registered proxy is not a solid.
  static clr::Ref<SolidProxy> GetSolid(const clr::Ref<ElementIntersectsSolidFilterProxy>& self);
};

clr::Ref<clr::Object> ElementIntersectsElementFilterProxy_ElementIntersectsElementFilter_Creator(void* native,
                                                                                                 bool owned);
clr::Ref<clr::Object> ElementIntersectsFilterProxy_ElementIntersectsFilter_Creator(void* native, bool owned);
clr::Ref<clr::Object> ElementIntersectsSolidFilterProxy_ElementIntersectsSolidFilter_Creator(void* native,
                                                                                             bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
