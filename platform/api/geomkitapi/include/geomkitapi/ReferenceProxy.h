#pragma once
// A reference to one geometric object of an element.

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/ElementReferenceTypeProxy.h>
#include <clr/Object.h>
#include <geomkit/Pick.h>
#include <geomkitapi/GeomKitNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ReferenceProxy : public GeomKitNativeProxy<Pick> {
 public:
  using BaseType = GeomKitNativeProxy<Pick>;

  ReferenceProxy(Pick* object, bool owned) noexcept : BaseType(object, owned) {}
  // Out of line: the class's type record lives in this library, so whoever uses the class
  // links it, and its creators are registered.
  ~ReferenceProxy() override;

  Pick* getNativeObjectAsPick() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsPick", "Pick");
  }
  const Pick* getNativeObjectAsConstPick() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsConstPick", "Pick");
  }
  // The pick it holds; null once released, where the accessors fail instead.
  const Pick* getPick() const noexcept { return held(); }

  // The referenced element; the invalid id once the pick is released.
  static clr::Ref<ElementIdProxy> get_ElementId(const clr::Ref<ReferenceProxy>& self);
  // The pick's kind read as a reference type (a pick numbers its kinds as its maker chooses);
  // REFERENCE_TYPE_NONE once the pick is released.
  static ElementReferenceTypeProxy get_ElementReferenceType(const clr::Ref<ReferenceProxy>& self);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
