#include "Source/APILocationPointImpl.h"

#include <basekitapi/XYZProxy.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "Source/APILocationProxy.h"
#include "runtime/Site.h"

namespace Quandrel::Zarpo::Proxy::DB {

namespace {
clr::Ref<FunctionIdProxy> identity(const char* function, corebrix::Site where) {
  return FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), function);
}
}  // namespace

LocationPointImpl::LocationPointImpl(const clr::Ref<LocationProxy>& pLocation)
    : m_pLocation(pLocation.get()) {}

void LocationPointImpl::set_Point(const clr::Ref<XYZProxy>& value) {
  constexpr const char* kFunction = "Quandrel::Zarpo::Proxy::DB::LocationPointImpl::Point::set";
  if (!value)
    throw ArgumentNullExceptionProxy(identity(kFunction, corebrix::Site::current()), clr::str("value"));
  // The current point is read once, so all three differences start from the same place. Going from
  // (1, 2, 3) to (4, 2, 5) moves the element by (3, 0, 2).
  const clr::Ref<XYZProxy> current = get_Point();
  const auto delta = clr::gcnew<XYZProxy>(XYZProxy::get_X(value) - XYZProxy::get_X(current),
                                          XYZProxy::get_Y(value) - XYZProxy::get_Y(current),
                                          XYZProxy::get_Z(value) - XYZProxy::get_Z(current));
  // Move answers false only for an application exception; others pass through unchanged.
  if (!LocationProxy::Move(get_Location(), delta))
    throw InvalidOperationExceptionProxy(identity(kFunction, corebrix::Site::current()),
                                         clr::str("Failed to move the element."));
}

double LocationPointImpl::get_Rotation() {
  throw InvalidOperationExceptionProxy(
      identity("Quandrel::Zarpo::Proxy::DB::LocationPointImpl::Rotation::get", corebrix::Site::current()),
      clr::str("The rotation property is not supported for the Element related to this LocationPoint."));
}

}  // namespace Quandrel::Zarpo::Proxy::DB
