#pragma once
// The geometric intersection filters: the slow filter proxy base holds the native filter.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <dbapi/ElementSlowFilterProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SolidProxy;

class ElementIntersectsFilterProxy
    : public corebrix::DerivedProxy<ElementIntersectsFilterProxy, ElementSlowFilterProxy,
                                    ElementIntersectsFilter> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ElementIntersectsFilterProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the native filter is of another class.
  ElementIntersectsFilter* getNativeObjectAsElementIntersectsFilter() const {
    return corebrix::downcast<ElementIntersectsFilter*>(getNativeObjectAsElementSlowFilter());
  }

  static bool IsCategorySupported(const clr::Ref<ElementProxy>& element);
  static bool IsElementSupported(const clr::Ref<ElementProxy>& element);
};

class ElementIntersectsElementFilterProxy
    : public corebrix::DerivedProxy<ElementIntersectsElementFilterProxy, ElementIntersectsFilterProxy,
                                    ElementIntersectsElementFilter> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ElementIntersectsElementFilterProxy";

  using DerivedProxy::DerivedProxy;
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
    : public corebrix::DerivedProxy<ElementIntersectsSolidFilterProxy, ElementIntersectsFilterProxy,
                                    ElementIntersectsSolidFilter> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ElementIntersectsSolidFilterProxy";

  using DerivedProxy::DerivedProxy;
  ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid, bool inverted);
  explicit ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid);

  // Null when the native filter is of another kind.
  ElementIntersectsSolidFilter* getNativeObjectAsElementIntersectsSolidFilter() const {
    return corebrix::downcast<ElementIntersectsSolidFilter*>(getNativeObjectAsElementIntersectsFilter());
  }

  // A copy of the solid, owned by the new proxy, so that it outlives the filter; null when there
  // is none.
  static clr::Ref<SolidProxy> GetSolid(const clr::Ref<ElementIntersectsSolidFilterProxy>& self);
};

inline constexpr auto& ElementIntersectsElementFilterProxy_ElementIntersectsElementFilter_Creator =
    create<ElementIntersectsElementFilterProxy, ElementIntersectsElementFilter>;
inline constexpr auto& ElementIntersectsFilterProxy_ElementIntersectsFilter_Creator =
    create<ElementIntersectsFilterProxy, ElementIntersectsFilter>;
inline constexpr auto& ElementIntersectsSolidFilterProxy_ElementIntersectsSolidFilter_Creator =
    create<ElementIntersectsSolidFilterProxy, ElementIntersectsSolidFilter>;

}  // namespace Quandrel::Zarpo::Proxy::DB
