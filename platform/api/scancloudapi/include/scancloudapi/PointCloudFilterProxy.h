#pragma once
// Selects the points of a point cloud inside a box.

#include <basekitapi/NativeObjectProxy.h>
#include <corebrixdb/Site.h>

namespace Quandrel::Zarpo::Proxy::DB {

class PointCloudFilterProxy : public BaseKitNativeProxy<PointCloudFilter> {
 public:
  using BaseType = BaseKitNativeProxy<PointCloudFilter>;

  // Out of line, like the accessor: whoever uses the class links this library, which registers
  // its creator while it loads.
  PointCloudFilterProxy(PointCloudFilter* object, bool owned) noexcept;

  PointCloudFilter* getNativeObjectAsPointCloudFilter() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
