#include "gensrc/elements/APIConnectorElemProxy.h"

#include <basekitapi/XYZProxy.h>
#include <dbapi/DocumentProxy.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIConnectorElemProxyTypeConverter.h"
#include "inc/APIGEdgeProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;
using Self = ConnectorElementProxy::Self;

MEPSystemClassificationProxy ConnectorElementProxy::get_SystemClassification(const Self& self) {
  auto frame = enter<kClass, "SystemClassification::get">(self);
  return frame.run([&](ConnectorElementProxy& proxy) {
    return out<MEPSystemClassificationProxy>(
        checked(proxy.getNativeObjectAsConnectorElem())->getSystemClassification());
  });
}

void ConnectorElementProxy::set_SystemClassification(const Self& self,
                                                     MEPSystemClassificationProxy systemType) {
  auto frame = enter<kClass, "SystemClassification::set">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    checked(proxy.getNativeObjectAsConnectorElem())
        ->setSystemClassification(static_cast<SystemClassification::Enum>(systemType));
  });
}

clr::Ref<XYZProxy> ConnectorElementProxy::get_Direction(const Self& self) {
  auto frame = enter<kClass, "Direction::get">(self);
  return frame.run([&](ConnectorElementProxy& proxy) {
    return out<XYZProxy>(checked(proxy.getNativeObjectAsConnectorElem())->getDirection());
  });
}

Self ConnectorElementProxy::GetLinkedConnectorElement(const Self& self) {
  auto frame = enter<kClass, "GetLinkedConnectorElement">(self);
  return frame.run([&](ConnectorElementProxy& proxy) {
    return out<ConnectorElementProxy>(
        checked(proxy.getNativeObjectAsConnectorElem())->getLinkedConnectorElementForWrite());
  });
}

void ConnectorElementProxy::SetLinkedConnectorElement(const Self& self, const Self& otherConnector) {
  auto frame = enter<kClass, "SetLinkedConnectorElement">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    ConnectorElem* const nativeOther =
        in<ConnectorElem*>(frame, otherConnector, "otherConnector", NullAllowed);
    checked(proxy.getNativeObjectAsConnectorElem())->setLinkedConnectorElement(nativeOther);
  });
}

// With no self to start from, the target document has to be an argument. Both references are
// converted before the native factory is called, so a conversion that throws means no connector is
// requested at all.
Self ConnectorElementProxy::CreatePipeConnector(const clr::Ref<DocumentProxy>& document,
                                                Plumbing::PipeSystemTypeProxy pipeSystemType,
                                                const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enterStatic<kClass, "CreatePipeConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    // The factory's pointer goes straight into out, and nothing here deletes it or keeps a copy.
    return out<ConnectorElementProxy>(ConnectorElem::createPipeConnector(
        nativeDocument, static_cast<PipeSystemType::Enum>(pipeSystemType), nativeFace));
  });
}

Self ConnectorElementProxy::CreatePipeConnector(const clr::Ref<DocumentProxy>& document,
                                                Plumbing::PipeSystemTypeProxy pipeSystemType,
                                                const clr::Ref<ReferenceProxy>& planarFace,
                                                const clr::Ref<EdgeProxy>& edge) {
  // Both overloads give the frame the same member name, so that name alone does not tell whether
  // an edge was passed.
  auto frame = enterStatic<kClass, "CreatePipeConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    // The edge is converted without NullAllowed. A caller that has no edge should use the overload
    // without that parameter instead of passing null.
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    return out<ConnectorElementProxy>(ConnectorElem::createPipeConnector(
        nativeDocument, static_cast<PipeSystemType::Enum>(pipeSystemType), nativeFace, nativeEdge));
  });
}

// Ducts are the one kind whose factory also takes a profile shape; the pipe, electrical, conduit
// and cable tray factories are called without one.
Self ConnectorElementProxy::CreateDuctConnector(const clr::Ref<DocumentProxy>& document,
                                                Mechanical::DuctSystemTypeProxy ductSystemType,
                                                ConnectorProfileTypeProxy profileShape,
                                                const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enterStatic<kClass, "CreateDuctConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    // Two enums stand side by side here, the system type first and the profile second. Casting
    // each to its own native enum type keeps them distinct in the call.
    return out<ConnectorElementProxy>(ConnectorElem::createDuctConnector(
        nativeDocument, static_cast<DuctSystemType::Enum>(ductSystemType),
        static_cast<ConnectorProfileType::Enum>(profileShape), nativeFace));
  });
}

Self ConnectorElementProxy::CreateDuctConnector(const clr::Ref<DocumentProxy>& document,
                                                Mechanical::DuctSystemTypeProxy ductSystemType,
                                                ConnectorProfileTypeProxy profileShape,
                                                const clr::Ref<ReferenceProxy>& planarFace,
                                                const clr::Ref<EdgeProxy>& edge) {
  auto frame = enterStatic<kClass, "CreateDuctConnector">();
  return frame.run([&] {
    // References convert in the order document, planarFace, edge. When one of them throws, the
    // later ones are not looked at and the factory is not reached.
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    return out<ConnectorElementProxy>(ConnectorElem::createDuctConnector(
        nativeDocument, static_cast<DuctSystemType::Enum>(ductSystemType),
        static_cast<ConnectorProfileType::Enum>(profileShape), nativeFace, nativeEdge));
  });
}

Self ConnectorElementProxy::CreateElectricalConnector(
    const clr::Ref<DocumentProxy>& document, Electrical::ElectricalSystemTypeProxy electricalSystemType,
    const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enterStatic<kClass, "CreateElectricalConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    // The enum cast keeps the number and ignores the enumerator names, so proxy and native
    // enumerators must have equal values. If one side were renumbered, a 2 passed in would
    // silently select a different system. The same holds for the pipe and duct casts.
    return out<ConnectorElementProxy>(ConnectorElem::createElectricalConnector(
        nativeDocument, static_cast<ElectricalSystemType::Enum>(electricalSystemType), nativeFace));
  });
}

Self ConnectorElementProxy::CreateElectricalConnector(
    const clr::Ref<DocumentProxy>& document, Electrical::ElectricalSystemTypeProxy electricalSystemType,
    const clr::Ref<ReferenceProxy>& planarFace, const clr::Ref<EdgeProxy>& edge) {
  auto frame = enterStatic<kClass, "CreateElectricalConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    // The edge goes last, after the face, just as in the pipe and duct calls.
    return out<ConnectorElementProxy>(ConnectorElem::createElectricalConnector(
        nativeDocument, static_cast<ElectricalSystemType::Enum>(electricalSystemType), nativeFace,
        nativeEdge));
  });
}

// Conduit connectors take no system type, so there is no enum to cast and the arguments describe
// only the document and the place.
Self ConnectorElementProxy::CreateConduitConnector(const clr::Ref<DocumentProxy>& document,
                                                   const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enterStatic<kClass, "CreateConduitConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    return out<ConnectorElementProxy>(ConnectorElem::createConduitConnector(nativeDocument, nativeFace));
  });
}

Self ConnectorElementProxy::CreateConduitConnector(const clr::Ref<DocumentProxy>& document,
                                                   const clr::Ref<ReferenceProxy>& planarFace,
                                                   const clr::Ref<EdgeProxy>& edge) {
  auto frame = enterStatic<kClass, "CreateConduitConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    // The converted pointers are locals used for this one call; nothing in the wrapper holds on to
    // the face or the edge afterwards.
    return out<ConnectorElementProxy>(
        ConnectorElem::createConduitConnector(nativeDocument, nativeFace, nativeEdge));
  });
}

// The parameters are the same as those of CreateConduitConnector. The frame name and the native
// factory are what set the two apart, so a copied body that still named the conduit factory would
// compile and create the wrong kind.
Self ConnectorElementProxy::CreateCableTrayConnector(const clr::Ref<DocumentProxy>& document,
                                                     const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enterStatic<kClass, "CreateCableTrayConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    return out<ConnectorElementProxy>(ConnectorElem::createCableTrayConnector(nativeDocument, nativeFace));
  });
}

Self ConnectorElementProxy::CreateCableTrayConnector(const clr::Ref<DocumentProxy>& document,
                                                     const clr::Ref<ReferenceProxy>& planarFace,
                                                     const clr::Ref<EdgeProxy>& edge) {
  auto frame = enterStatic<kClass, "CreateCableTrayConnector">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    // As with conduit, the edge form differs from the short form only by nativeEdge, so a change
    // to one of the four bodies usually belongs in the others too.
    return out<ConnectorElementProxy>(
        ConnectorElem::createCableTrayConnector(nativeDocument, nativeFace, nativeEdge));
  });
}

void ConnectorElementProxy::AssignAsPrimary(const Self& self) {
  auto frame = enter<kClass, "AssignAsPrimary">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    checked(proxy.getNativeObjectAsConnectorElem())->assignAsPrimary();
  });
}

bool ConnectorElementProxy::IsSystemClassificationValid(const Self& self,
                                                        MEPSystemClassificationProxy systemClassification) {
  auto frame = enter<kClass, "IsSystemClassificationValid">(self);
  return frame.run([&](ConnectorElementProxy& proxy) {
    return checked(proxy.getNativeObjectAsConnectorElem())
        ->isSystemClassificationValid(static_cast<SystemClassification::Enum>(systemClassification));
  });
}

void ConnectorElementProxy::FlipDirection(const Self& self) {
  auto frame = enter<kClass, "FlipDirection">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    checked(proxy.getNativeObjectAsConnectorElem())->flipDirection();
  });
}

void ConnectorElementProxy::ChangeHostReference(const Self& self,
                                                const clr::Ref<ReferenceProxy>& planarFace) {
  auto frame = enter<kClass, "ChangeHostReference">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    checked(proxy.getNativeObjectAsConnectorElem())->changeHostReference(nativeFace);
  });
}

void ConnectorElementProxy::ChangeHostReference(const Self& self, const clr::Ref<ReferenceProxy>& planarFace,
                                                const clr::Ref<EdgeProxy>& edge) {
  auto frame = enter<kClass, "ChangeHostReference">(self);
  frame.run([&](ConnectorElementProxy& proxy) {
    const Pick* const nativeFace = in<const Pick*>(frame, planarFace, "planarFace");
    const GEdge* const nativeEdge = in<const GEdge*>(frame, edge, "edge");
    checked(proxy.getNativeObjectAsConnectorElem())->changeHostReference(nativeFace, nativeEdge);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
