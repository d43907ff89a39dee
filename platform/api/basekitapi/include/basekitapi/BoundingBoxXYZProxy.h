/*
 * Wraps a native BoundedSpace, owned or borrowed, and hands its pointer to native callers through
 * live().
 */
#pragma once
// An axis-aligned box in model space.

#include <basekitapi/NativeObjectProxy.h>
#include <geomkit/Pick.h>

namespace Quandrel::Zarpo::Proxy::DB {

class BoundingBoxXYZProxy : public BaseKitNativeProxy<BoundedSpace> {
 public:
  using BaseType = BaseKitNativeProxy<BoundedSpace>;

  BoundingBoxXYZProxy(BoundedSpace* object, bool owned) noexcept : BaseType(object, owned) {}

  // The native type is BoundedSpace although the proxy is called a bounding box.
  BoundedSpace* getNativeObjectAsBoundedSpace() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::BoundingBoxXYZProxy::getNativeObjectAsBoundedSpace",
                "BoundedSpace");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
