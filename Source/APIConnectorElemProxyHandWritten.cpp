// The connector's coordinate system and the domain, profile shape and sizes it derives from the
// connector's domain and built-in parameters. No frame: a failure of a call made here reaches
// the caller as it was raised.

#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/String.h>
#include <dbapi/ParameterProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "gensrc/elements/APIConnectorElemProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/Site.h"

#include <memory>

namespace Quandrel::Zarpo::Proxy::DB {

namespace {

using Self = ConnectorElementProxy::Self;

// These ids are plain numbers cast to the enum, so the compiler cannot catch a wrong one: it would
// still build and read another parameter.
constexpr auto kShapeParameter = static_cast<BuiltInParameterProxy>(-1133400);
constexpr auto kRadiusParameter = static_cast<BuiltInParameterProxy>(-1133401);
constexpr auto kWidthParameter = static_cast<BuiltInParameterProxy>(-1133403);
constexpr auto kHeightParameter = static_cast<BuiltInParameterProxy>(-1133404);

// Member becomes part of the function name in the exception, so a helper shared by several
// properties still fails in the name of the one that was asked.
template <corebrix::FixedString Member>
[[noreturn, gnu::cold]] void refuse(const char* message, corebrix::Site where = corebrix::Site::current()) {
  using Id = corebrix::MemberId<ConnectorElementProxy::kClass, Member>;
  throw InvalidOperationExceptionProxy(
      FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()), Id::function),
      clr::str(message));
}

int32_t domainTypeOf(const Self& self) {
  return corebrix::checked(self->getNativeObjectAsConnectorElem())->connectorElemDomain()->getDomainType();
}

// The parameter that the member's rule needs; its absence fails in that member's name.
template <corebrix::FixedString Member>
clr::Ref<ParameterProxy> parameter(const Self& self, BuiltInParameterProxy id,
                                   corebrix::Site where = corebrix::Site::current()) {
  clr::Ref<ParameterProxy> p = ElementProxy::get_Parameter(self, id);
  if (!p) refuse<Member>("Parameter is not accessible.", where);
  return p;
}

template <corebrix::FixedString Member>
ConnectorProfileTypeProxy shapeOf(const Self& self) {
  // Piping is round by rule and reads no parameter, so it cannot fail for a missing shape. The two
  // domains below it take the stored integer as the shape without a range check.
  switch (domainTypeOf(self)) {
    case ConnectorDomainType::Piping:
      return ConnectorProfileTypeProxy::Round;
    case ConnectorDomainType::Hvac:
    case ConnectorDomainType::CableTrayConduit:
      return static_cast<ConnectorProfileTypeProxy>(
          ParameterProxy::AsInteger(parameter<Member>(self, kShapeParameter)));
    default:
      return ConnectorProfileTypeProxy::Invalid;
  }
}

}  // namespace

clr::Ref<TransformProxy> ConnectorElementProxy::get_CoordinateSystem(const Self& self) {
  const auto data = std::make_unique<ConnectorData>();
  corebrix::checked(self->getNativeObjectAsConnectorElem())->initConnectorData(*data);
  return clr::gcnew<TransformProxy>(data->getConnectorTrf());
}

clr::Ref<XYZProxy> ConnectorElementProxy::get_Origin(const Self& self) {
  return TransformProxy::get_Origin(get_CoordinateSystem(self));
}

DomainProxy ConnectorElementProxy::get_Domain(const Self& self) {
  const int32_t domain = domainTypeOf(self);
  // The range is tested before the cast: 0 and 4 pass, -1 and 5 throw.
  if (domain < 0 || domain > 4) refuse<"Domain::get">("Invalid Domain.");
  return static_cast<DomainProxy>(domain);
}

ConnectorProfileTypeProxy ConnectorElementProxy::get_Shape(const Self& self) {
  return shapeOf<"Shape::get">(self);
}

// The sizes read the shape through Shape, so a missing shape parameter fails as Shape does.
double ConnectorElementProxy::get_Width(const Self& self) {
  const ConnectorProfileTypeProxy shape = get_Shape(self);
  // The shape decides before the width parameter is looked up. A round connector therefore answers
  // -1.0, meaning no width, even where that parameter is absent; a rectangular one without it
  // throws.
  if (shape != ConnectorProfileTypeProxy::Rectangular && shape != ConnectorProfileTypeProxy::Oval)
    return -1.0;
  return ParameterProxy::AsDouble(parameter<"Width::get">(self, kWidthParameter));
}

double ConnectorElementProxy::get_Height(const Self& self) {
  const ConnectorProfileTypeProxy shape = get_Shape(self);
  // Keep this test equal to the one in get_Width, so that a connector has both sizes or neither.
  if (shape != ConnectorProfileTypeProxy::Rectangular && shape != ConnectorProfileTypeProxy::Oval)
    return -1.0;
  return ParameterProxy::AsDouble(parameter<"Height::get">(self, kHeightParameter));
}

double ConnectorElementProxy::get_Radius(const Self& self) {
  // Only Round has a radius: an oval or rectangular connector answers -1.0 here and gives its size
  // through width and height.
  if (get_Shape(self) != ConnectorProfileTypeProxy::Round) return -1.0;
  return ParameterProxy::AsDouble(parameter<"Radius::get">(self, kRadiusParameter));
}

}  // namespace Quandrel::Zarpo::Proxy::DB
