/*
 * Defines the constructors and native accessors of the two point cloud proxies: each constructor
 * hands the pointer and its ownership flag to the shared base, and each accessor calls live() with
 * its own qualified name and the native type's name.
 */
#include <scancloudapi/PointCloudFilterProxy.h>
#include <scancloudapi/PointCollectionProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

PointCloudFilterProxy::PointCloudFilterProxy(PointCloudFilter* object, bool owned) noexcept
    : BaseType(object, owned) {}

PointCloudFilter* PointCloudFilterProxy::getNativeObjectAsPointCloudFilter() const {
  return live(u"Quandrel::Zarpo::Proxy::DB::PointCloudFilterProxy::getNativeObjectAsPointCloudFilter",
              "PointCloudFilter");
}

PointCollectionProxy::PointCollectionProxy(PointCollection* object, bool owned) noexcept
    : BaseType(object, owned) {}

PointCollection* PointCollectionProxy::getNativeObjectAsPointCollection() const {
  return live(u"Quandrel::Zarpo::Proxy::DB::PointCollectionProxy::getNativeObjectAsPointCollection",
              "PointCollection");
}

}  // namespace Quandrel::Zarpo::Proxy::DB
