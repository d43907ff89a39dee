// The creator of this library in the process's runtime map, registered while it loads.

#include <scancloudapi/PointCloudFilterProxy.h>

#include <foundation/InternalAPITypeMap.h>

namespace Quandrel::Zarpo::Proxy::DB {
namespace {

const InternalAPIMapsInitializer s_pointCloudFilter(PointCloudFilter::s_GetARunTimeClass(),
                                                    &create<PointCloudFilterProxy, PointCloudFilter>);

}  // namespace
}  // namespace Quandrel::Zarpo::Proxy::DB
