// The creator of this library in the process's runtime map, registered while it loads.

#include <scancloudapi/PointCloudFilterProxy.h>

#include <foundation/InternalAPITypeMap.h>

namespace Quandrel::Zarpo::Proxy::DB {
namespace {

clr::Ref<clr::Object> createPointCloudFilterProxy(void* native, bool owned) {
  return clr::gcnew<PointCloudFilterProxy>(static_cast<PointCloudFilter*>(native), owned);
}

const InternalAPIMapsInitializer s_pointCloudFilter(PointCloudFilter::s_GetARunTimeClass(),
                                                    &createPointCloudFilterProxy);

}  // namespace
}  // namespace Quandrel::Zarpo::Proxy::DB
