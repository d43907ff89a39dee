#pragma once
// A box in the plane of a view.

#include <basekitapi/NativeObjectProxy.h>
#include <geomkit/Pick.h>

namespace Quandrel::Zarpo::Proxy::DB {

class OutlineProxy : public BaseKitNativeProxy<Outline> {
 public:
  using BaseType = BaseKitNativeProxy<Outline>;

  OutlineProxy(Outline* object, bool owned) noexcept : BaseType(object, owned) {}

  Outline* getNativeObjectAsOutline() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::OutlineProxy::getNativeObjectAsOutline", "Outline");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
