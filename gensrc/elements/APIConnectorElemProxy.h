#pragma once
// ConnectorElem: the element proxy base holds the element. The seven read-only properties from
// CoordinateSystem to Radius are hand-written (Source/APIConnectorElemProxyHandWritten.cpp).

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <dbcoreapi/ConnectorEnums.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Forward declarations are enough because these types appear only inside clr::Ref in the
// signatures; a source file that converts one of them includes its full header.
class DocumentProxy;
class EdgeProxy;
class ReferenceProxy;
class TransformProxy;
class XYZProxy;

// DerivedProxy receives this class, its proxy base and the native type, in that order. Since self
// is an explicit argument, a framed member hands the reference to enter before anything is called
// on the object.
class ConnectorElementProxy
    : public corebrix::DerivedProxy<ConnectorElementProxy, ElementProxy, ConnectorElem> {
 public:
  // Passed as a template argument to enter and enterStatic, so it has to stay a compile-time
  // constant.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy";
  using Self = clr::Ref<ConnectorElementProxy>;

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  ConnectorElem* getNativeObjectAsConnectorElem() const {
    // The cast is repeated on each call and its result is not stored.
    return corebrix::downcast<ConnectorElem*>(getNativeObjectAsElement());
  }

  // Hand-written: no frame; a failure of a call they make reaches the caller as it was raised.
  static clr::Ref<TransformProxy> get_CoordinateSystem(const Self& self);
  static clr::Ref<XYZProxy> get_Origin(const Self& self);
  // InvalidOperationExceptionProxy "Invalid Domain." for a native domain outside 0..4.
  static DomainProxy get_Domain(const Self& self);
  // 0 for piping, the shape parameter for HVAC and cable tray or conduit, -1 otherwise;
  // InvalidOperationExceptionProxy "Parameter is not accessible." when the parameter is missing.
  static ConnectorProfileTypeProxy get_Shape(const Self& self);
  // -1.0 where the shape has no such size.
  static double get_Width(const Self& self);
  static double get_Height(const Self& self);
  static double get_Radius(const Self& self);

  // From here on the members open a frame, in contrast to the hand-written ones above.
  static bool get_IsPrimary(const Self& self);
  static MEPSystemClassificationProxy get_SystemClassification(const Self& self);
  static void set_SystemClassification(const Self& self, MEPSystemClassificationProxy systemType);
  static clr::Ref<XYZProxy> get_Direction(const Self& self);
  // The result has the same type as self, so it can serve as self or as otherConnector in a later
  // call.
  static Self GetLinkedConnectorElement(const Self& self);
  // A null otherConnector unlinks.
  static void SetLinkedConnectorElement(const Self& self, const Self& otherConnector);
  // Each kind of connector has a pair of Create overloads, with and without an edge. In the longer
  // one the edge is a required argument.
  static Self CreatePipeConnector(const clr::Ref<DocumentProxy>& document,
                                  Plumbing::PipeSystemTypeProxy pipeSystemType,
                                  const clr::Ref<ReferenceProxy>& planarFace);
  static Self CreatePipeConnector(const clr::Ref<DocumentProxy>& document,
                                  Plumbing::PipeSystemTypeProxy pipeSystemType,
                                  const clr::Ref<ReferenceProxy>& planarFace,
                                  const clr::Ref<EdgeProxy>& edge);
  // profileShape has the type that get_Shape returns, but get_Shape can answer -1. Check for that
  // before reusing its result, because the cast would carry the -1 on to the native factory.
  static Self CreateDuctConnector(const clr::Ref<DocumentProxy>& document,
                                  Mechanical::DuctSystemTypeProxy ductSystemType,
                                  ConnectorProfileTypeProxy profileShape,
                                  const clr::Ref<ReferenceProxy>& planarFace);
  static Self CreateDuctConnector(const clr::Ref<DocumentProxy>& document,
                                  Mechanical::DuctSystemTypeProxy ductSystemType,
                                  ConnectorProfileTypeProxy profileShape,
                                  const clr::Ref<ReferenceProxy>& planarFace,
                                  const clr::Ref<EdgeProxy>& edge);
  static Self CreateElectricalConnector(const clr::Ref<DocumentProxy>& document,
                                        Electrical::ElectricalSystemTypeProxy electricalSystemType,
                                        const clr::Ref<ReferenceProxy>& planarFace);
  static Self CreateElectricalConnector(const clr::Ref<DocumentProxy>& document,
                                        Electrical::ElectricalSystemTypeProxy electricalSystemType,
                                        const clr::Ref<ReferenceProxy>& planarFace,
                                        const clr::Ref<EdgeProxy>& edge);
  static Self CreateConduitConnector(const clr::Ref<DocumentProxy>& document,
                                     const clr::Ref<ReferenceProxy>& planarFace);
  static Self CreateConduitConnector(const clr::Ref<DocumentProxy>& document,
                                     const clr::Ref<ReferenceProxy>& planarFace,
                                     const clr::Ref<EdgeProxy>& edge);
  static Self CreateCableTrayConnector(const clr::Ref<DocumentProxy>& document,
                                       const clr::Ref<ReferenceProxy>& planarFace);
  static Self CreateCableTrayConnector(const clr::Ref<DocumentProxy>& document,
                                       const clr::Ref<ReferenceProxy>& planarFace,
                                       const clr::Ref<EdgeProxy>& edge);
  static void AssignAsPrimary(const Self& self);
  // Takes the same enum as set_SystemClassification, so a value can be tested before it is set.
  static bool IsSystemClassificationValid(const Self& self,
                                          MEPSystemClassificationProxy systemClassification);
  static void FlipDirection(const Self& self);
  static void ChangeHostReference(const Self& self, const clr::Ref<ReferenceProxy>& planarFace);
  static void ChangeHostReference(const Self& self, const clr::Ref<ReferenceProxy>& planarFace,
                                  const clr::Ref<EdgeProxy>& edge);
};

// A named reference to the create instantiation for this pair of types; being inline, it is one
// entity across all sources that include the header.
inline constexpr auto& ConnectorElementProxy_ConnectorElem_Creator =
    create<ConnectorElementProxy, ConnectorElem>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline bool ConnectorElementProxy::get_IsPrimary(const Self& self) {
  auto frame = corebrix::enter<kClass, "IsPrimary::get">(self);
  return frame.run([&](ConnectorElementProxy& proxy) {
    return corebrix::checked(proxy.getNativeObjectAsConnectorElem())->isPrimary();
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
