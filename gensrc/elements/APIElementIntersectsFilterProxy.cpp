#include "gensrc/elements/APIElementIntersectsFilterProxy.h"

#include <geomkitapi/SolidProxy.h>

#include "inc/APIElementProxyTypeConverter.h"
#include "inc/APIGBRepProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

namespace {

// The one-argument forms keep the native constructors' own default for inverted.
ElementIntersectsElementFilter* ElementIntersectsElementFilter_constructor(
    const clr::Ref<ElementProxy>& element) {
  // The frame has to exist before the conversion, which takes it together with the parameter name.
  auto frame = enterConstruction<"ElementIntersectsElementFilter_constructor">();
  return frame.run([&] {
    Element* const nativeElement = in<Element*>(frame, element, "element");
    return new ElementIntersectsElementFilter(nativeElement);
  });
}

ElementIntersectsElementFilter* ElementIntersectsElementFilter_constructor(
    const clr::Ref<ElementProxy>& element, bool inverted) {
  auto frame = enterConstruction<"ElementIntersectsElementFilter_constructor">();
  return frame.run([&] {
    Element* const nativeElement = in<Element*>(frame, element, "element");
    // The flag goes on untouched, so false is an explicit choice here and need not match the
    // one-argument form.
    return new ElementIntersectsElementFilter(nativeElement, inverted);
  });
}

ElementIntersectsSolidFilter* ElementIntersectsSolidFilter_constructor(const clr::Ref<SolidProxy>& solid) {
  auto frame = enterConstruction<"ElementIntersectsSolidFilter_constructor">();
  return frame.run([&] {
    const GBRep* const nativeSolid = in<const GBRep*>(frame, solid, "solid");
    return new ElementIntersectsSolidFilter(nativeSolid);
  });
}

ElementIntersectsSolidFilter* ElementIntersectsSolidFilter_constructor(const clr::Ref<SolidProxy>& solid,
                                                                       bool inverted) {
  auto frame = enterConstruction<"ElementIntersectsSolidFilter_constructor">();
  return frame.run([&] {
    const GBRep* const nativeSolid = in<const GBRep*>(frame, solid, "solid");
    return new ElementIntersectsSolidFilter(nativeSolid, inverted);
  });
}

}  // namespace

bool ElementIntersectsFilterProxy::IsCategorySupported(const clr::Ref<ElementProxy>& element) {
  auto frame = enterStatic<kClass, "IsCategorySupported">();
  return frame.run([&] {
    Element* const nativeElement = in<Element*>(frame, element, "element");
    // The native query is static, so an element can be asked about before any filter is built.
    return ElementIntersectsFilter::isCategorySupported(nativeElement);
  });
}

bool ElementIntersectsFilterProxy::IsElementSupported(const clr::Ref<ElementProxy>& element) {
  auto frame = enterStatic<kClass, "IsElementSupported">();
  return frame.run([&] {
    Element* const nativeElement = in<Element*>(frame, element, "element");
    return ElementIntersectsFilter::isElementSupported(nativeElement);
  });
}

// The native filter is allocated while the base arguments are evaluated, so if that throws, the
// base constructor never starts. The true makes the proxy the owner of the new filter.
ElementIntersectsElementFilterProxy::ElementIntersectsElementFilterProxy(
    const clr::Ref<ElementProxy>& element, bool inverted)
    : DerivedProxy(ElementIntersectsElementFilter_constructor(element, inverted), true) {}

ElementIntersectsElementFilterProxy::ElementIntersectsElementFilterProxy(
    const clr::Ref<ElementProxy>& element)
    : DerivedProxy(ElementIntersectsElementFilter_constructor(element), true) {}

clr::Ref<ElementProxy> ElementIntersectsElementFilterProxy::GetElement(
    const clr::Ref<ElementIntersectsElementFilterProxy>& self) {
  auto frame = enter<kClass, "GetElement">(self);
  return frame.run([&](ElementIntersectsElementFilterProxy& proxy) {
    return out<ElementProxy>(checked(proxy.getNativeObjectAsElementIntersectsElementFilter())->getElement());
  });
}

ElementIntersectsSolidFilterProxy::ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid,
                                                                     bool inverted)
    : DerivedProxy(ElementIntersectsSolidFilter_constructor(solid, inverted), true) {}

// Leaving inverted out picks the one-argument helper by overload; it is not a call with false.
ElementIntersectsSolidFilterProxy::ElementIntersectsSolidFilterProxy(const clr::Ref<SolidProxy>& solid)
    : DerivedProxy(ElementIntersectsSolidFilter_constructor(solid), true) {}

clr::Ref<SolidProxy> ElementIntersectsSolidFilterProxy::GetSolid(
    const clr::Ref<ElementIntersectsSolidFilterProxy>& self) {
  auto frame = enter<kClass, "GetSolid">(self);
  return frame.run([&](ElementIntersectsSolidFilterProxy& proxy) {
    return out<SolidProxy>(checked(proxy.getNativeObjectAsElementIntersectsSolidFilter())->getSolid());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
