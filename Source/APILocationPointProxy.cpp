#include "Source/APILocationPointProxy.h"

#include <basekitapi/XYZProxy.h>
#include <clr/Activator.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "runtime/Site.h"

#include <vector>

namespace Quandrel::Zarpo::Proxy::DB {

namespace {
// The strategy, or an empty-message failure naming the member when there is none.
LocationPointImpl& strategyOf(const clr::Ref<LocationPointImpl>& strategy, const char* function,
                              corebrix::Site where = corebrix::Site::current()) {
  if (!strategy)
    throw InvalidOperationExceptionProxy(
        FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function),
        clr::str(""));
  return *strategy;
}
}  // namespace

LocationPointProxy::LocationPointProxy(const clr::Ref<ElementProxy>& pElement,
                                       const clr::Ref<clr::Type>& pType)
    : LocationProxy(pElement) {
  try {
    clr::Ref<clr::Object> strategy = clr::Activator::CreateInstance(
        pType, std::vector<clr::Ref<clr::Object>>{clr::Ref<clr::Object>(this)});
    m_pLocationPointImpl = strategy.as<LocationPointImpl>();
  } catch (...) {
    APIObjectProxy::Dispose(true);
    throw;
  }
}

// The handle the caller holds keeps the location, and so the strategy, alive for each call.
clr::Ref<XYZProxy> LocationPointProxy::get_Point(const clr::Ref<LocationPointProxy>& self) {
  LocationPointImpl& strategy =
      strategyOf(self->m_pLocationPointImpl, "Quandrel::Zarpo::Proxy::DB::LocationPointProxy::Point::get");
  const double x = XYZProxy::get_X(strategy.get_Point());
  const double y = XYZProxy::get_Y(strategy.get_Point());
  const double z = XYZProxy::get_Z(strategy.get_Point());
  return clr::gcnew<XYZProxy>(x, y, z);
}

void LocationPointProxy::set_Point(const clr::Ref<LocationPointProxy>& self,
                                   const clr::Ref<XYZProxy>& value) {
  strategyOf(self->m_pLocationPointImpl, "Quandrel::Zarpo::Proxy::DB::LocationPointProxy::Point::set")
      .set_Point(value);
}

double LocationPointProxy::get_Rotation(const clr::Ref<LocationPointProxy>& self) {
  return strategyOf(self->m_pLocationPointImpl,
                    "Quandrel::Zarpo::Proxy::DB::LocationPointProxy::Rotation::get")
      .get_Rotation();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
