#pragma once
// Points read from a point cloud.

#include <basekitapi/NativeObjectProxy.h>
#include <corebrixdb/Site.h>

namespace Quandrel::Zarpo::Proxy::DB {

class PointCollectionProxy : public BaseKitNativeProxy<PointCollection> {
 public:
  using BaseType = BaseKitNativeProxy<PointCollection>;

  // Out of line, like the accessor: whoever uses the class links this library, which registers
  // its creator while it loads.
  PointCollectionProxy(PointCollection* object, bool owned) noexcept;

  PointCollection* getNativeObjectAsPointCollection() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
