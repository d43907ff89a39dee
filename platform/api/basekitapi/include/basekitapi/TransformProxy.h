#pragma once
// An affine transform.

#include <basekitapi/NativeObjectProxy.h>
#include <geomkit/Pick.h>

namespace Quandrel::Zarpo::Proxy::DB {

class XYZProxy;

class TransformProxy : public BaseKitNativeProxy<Trf> {
 public:
  using BaseType = BaseKitNativeProxy<Trf>;

  TransformProxy(Trf* object, bool owned) noexcept : BaseType(object, owned) {}
  // Owns a copy: the source may be a temporary of the caller.
  explicit TransformProxy(const Trf& transform) : BaseType(new Trf(transform), true) {}

  Trf* getNativeObjectAsTrf() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::TransformProxy::getNativeObjectAsTrf", "Trf");
  }

  static clr::Ref<XYZProxy> get_Origin(const clr::Ref<TransformProxy>& self);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
