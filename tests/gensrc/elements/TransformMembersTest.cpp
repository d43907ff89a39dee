// The members of the transform utilities, the intersection filters, the journaling switch and the
// connector proxy: one table drives every generated member through each failure the frame
// reports; the cases beside it check what the members pass and hand back.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <clr/String.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/ElementTransforms.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <dbapi/CopyPasteOptionsProxy.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ViewProxy.h>
#include <foundation/ExceptionProxy.h>
#include <geomkit/Geometry.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <geomkitapi/SolidProxy.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APIElementIntersectsFilterProxy.h"
#include "gensrc/elements/APIElementTransformUtilsProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APISupressJournalingTransactionsProxy.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;
using ETU = ElementTransformUtilsProxy;
using CEP = ConnectorElementProxy;

const std::string kInternalFailure = "An unidentified native exception was thrown by internal Zarpo code.";
const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";

std::string utf8(const Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

template <class E, class F>
E expectThrow(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw " << typeid(e).name() << " instead of " << typeid(E).name();
    throw;
  }
  ADD_FAILURE() << "nothing thrown, expected " << typeid(E).name();
  throw std::logic_error("nothing thrown");
}

// An application with two documents: a host form with two connectors in the first, views in both.
struct Ctx {
  Ctx() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Transforms"));
    doc2 = app->newDocument(AString("Other"));
    viewNative = doc->create<DBViewDrafting>(AString("A"));
    view2Native = doc2->create<DBViewDrafting>(AString("B"));
    host = doc->create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    GEdge edge(XYZ(0, 0, 0), XYZ(2, 0, 0));
    pipe = ConnectorElem::createPipeConnector(doc, PipeSystemType::Enum(18), &face, &edge);
    duct = ConnectorElem::createDuctConnector(doc, DuctSystemType::Enum(1), ConnectorProfileType::Rectangular,
                                              &face);

    document = clr::gcnew<DocumentProxy>(doc);
    document2 = clr::gcnew<DocumentProxy>(doc2);
    view = clr::gcnew<ViewProxy>(viewNative);
    view2 = clr::gcnew<ViewProxy>(view2Native);
    id = clr::gcnew<ElementIdProxy>(pipe->getId());
    ids = clr::gcnew<clr::List<ElementIdProxy>>();
    ids->Add(clr::gcnew<ElementIdProxy>(pipe->getId()));
    ids->Add(clr::gcnew<ElementIdProxy>(duct->getId()));
    translation = clr::gcnew<XYZProxy>(0.0, 0.0, 1.0);
    transform = clr::gcnew<TransformProxy>(Trf::translation(XYZ(5, 0, 0)));
    options = clr::gcnew<CopyPasteOptionsProxy>(new CopyPasteOptions(), true);
    plane = clr::gcnew<PlaneProxy>(new Plane(XYZ(0, 0, 0), XYZ(1, 0, 0), XYZ(0, 1, 0)), true);
    axis = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(0, 0, 1)), true);
    element = clr::gcnew<ElementProxy>(host);
    solid = clr::gcnew<SolidProxy>(new GBRep(2.0), true);
    faceRef = clr::gcnew<ReferenceProxy>(new Pick(host->getId(), 3), true);
    edgeProxy = clr::gcnew<EdgeProxy>(new GEdge(XYZ(0, 0, 0), XYZ(0, 4, 0)), true);
    cpipe = clr::gcnew<CEP>(pipe);
    cduct = clr::gcnew<CEP>(duct);
    elementFilter = clr::gcnew<ElementIntersectsElementFilterProxy>(element);
    solidFilter = clr::gcnew<ElementIntersectsSolidFilterProxy>(solid);
  }
  Ctx(const Ctx&) = delete;
  Ctx& operator=(const Ctx&) = delete;
  ~Ctx() { clr::GC::WaitForPendingFinalizers(); }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  ADocument* doc2;
  DBViewDrafting* viewNative;
  DBViewDrafting* view2Native;
  ExtrusionElem* host;
  ConnectorElem* pipe;  // at (1, 0, 0), primary
  ConnectorElem* duct;  // at the origin, rectangular
  Ref<DocumentProxy> document, document2;
  Ref<ViewProxy> view, view2;
  Ref<ElementIdProxy> id;  // the pipe connector
  Ref<clr::List<ElementIdProxy>> ids;
  Ref<XYZProxy> translation;
  Ref<TransformProxy> transform;
  Ref<CopyPasteOptionsProxy> options;
  Ref<PlaneProxy> plane;
  Ref<LineProxy> axis;
  Ref<ElementProxy> element;  // the host
  Ref<SolidProxy> solid;
  Ref<ReferenceProxy> faceRef;
  Ref<EdgeProxy> edgeProxy;
  Ref<CEP> cpipe, cduct;
  Ref<ElementIntersectsElementFilterProxy> elementFilter;
  Ref<ElementIntersectsSolidFilterProxy> solidFilter;
};

using Call = void (*)(Ctx&);

struct NullArg {
  const char* name;
  Call call;
};

struct Member {
  std::string name;
  std::string function;
  std::string unit;
  std::string shortName;  // empty for a static function
  std::string native;
  Call call;
  Call nullSelf;
  std::vector<NullArg> nullArgs;
  bool errorCode = false;
};

const std::string kEtuUnit = "gensrc/elements/APIElementTransformUtilsProxy.cpp";
const std::string kFilterUnit = "gensrc/elements/APIElementIntersectsFilterProxy.cpp";
const std::string kConnectorUnit = "gensrc/elements/APIConnectorElemProxy.cpp";

Member etu(std::string name, std::string member, std::string native, Call call, std::vector<NullArg> args,
           bool errorCode = false) {
  return {"ETU_" + name,
          kNs + "ElementTransformUtilsProxy::" + member,
          kEtuUnit,
          "",
          "ElementTransformUtils::" + native,
          call,
          nullptr,
          std::move(args),
          errorCode};
}

Member con(std::string name, std::string member, std::string native, Call call, Call nullSelf,
           std::vector<NullArg> args) {
  return {"Connector_" + name,
          kNs + "ConnectorElementProxy::" + member,
          kConnectorUnit,
          nullSelf ? "ConnectorElement" : "",
          "ConnectorElem::" + native,
          call,
          nullSelf,
          std::move(args)};
}

#define CALL(expr) [](Ctx& c) { (void)(expr); }

std::vector<Member> members() {
  std::vector<Member> m;
  m.push_back(etu("CanMirrorElements", "CanMirrorElements", "canMirrorElements",
                  CALL(ETU::CanMirrorElements(c.document, c.ids)),
                  {{"ADoc", CALL(ETU::CanMirrorElements({}, c.ids))},
                   {"elemIds", CALL(ETU::CanMirrorElements(c.document, {}))}}));
  m.push_back(etu("CanMirrorElement", "CanMirrorElement", "canMirrorElement",
                  CALL(ETU::CanMirrorElement(c.document, c.id)),
                  {{"ADoc", CALL(ETU::CanMirrorElement({}, c.id))},
                   {"elemId", CALL(ETU::CanMirrorElement(c.document, {}))}}));
  m.push_back(etu(
      "MoveElements", "MoveElements", "moveElements",
      [](Ctx& c) { ETU::MoveElements(c.document, c.ids, c.translation); },
      {{"document", [](Ctx& c) { ETU::MoveElements({}, c.ids, c.translation); }},
       {"elementsToMove", [](Ctx& c) { ETU::MoveElements(c.document, {}, c.translation); }},
       {"translation", [](Ctx& c) { ETU::MoveElements(c.document, c.ids, {}); }}},
      true));
  m.push_back(etu(
      "MoveElement", "MoveElement", "moveElement",
      [](Ctx& c) { ETU::MoveElement(c.document, c.id, c.translation); },
      {{"document", [](Ctx& c) { ETU::MoveElement({}, c.id, c.translation); }},
       {"elementToMove", [](Ctx& c) { ETU::MoveElement(c.document, {}, c.translation); }},
       {"translation", [](Ctx& c) { ETU::MoveElement(c.document, c.id, {}); }}},
      true));
  m.push_back(
      etu("CopyElementsViews", "CopyElements", "copyElements(view)",
          CALL(ETU::CopyElements(c.view, c.ids, c.view2, c.transform, c.options)),
          {{"sourceView", CALL(ETU::CopyElements(Ref<ViewProxy>(), c.ids, c.view2, c.transform, c.options))},
           {"elementsToCopy", CALL(ETU::CopyElements(c.view, {}, c.view2, c.transform, c.options))},
           {"destinationView",
            CALL(ETU::CopyElements(c.view, c.ids, Ref<ViewProxy>(), c.transform, c.options))}}));
  m.push_back(
      etu("CopyElementsDocuments", "CopyElements", "copyElements(document)",
          CALL(ETU::CopyElements(c.document, c.ids, c.document2, c.transform, c.options)),
          {{"sourceDocument",
            CALL(ETU::CopyElements(Ref<DocumentProxy>(), c.ids, c.document2, c.transform, c.options))},
           {"elementsToCopy", CALL(ETU::CopyElements(c.document, {}, c.document2, c.transform, c.options))},
           {"destinationDocument",
            CALL(ETU::CopyElements(c.document, c.ids, Ref<DocumentProxy>(), c.transform, c.options))}}));
  m.push_back(etu("CopyElementsTranslation", "CopyElements", "copyElements(translation)",
                  CALL(ETU::CopyElements(c.document, c.ids, c.translation)),
                  {{"document", CALL(ETU::CopyElements(Ref<DocumentProxy>(), c.ids, c.translation))},
                   {"elementsToCopy", CALL(ETU::CopyElements(c.document, {}, c.translation))},
                   {"translation", CALL(ETU::CopyElements(c.document, c.ids, Ref<XYZProxy>()))}}));
  m.push_back(etu("CopyElement", "CopyElement", "copyElement",
                  CALL(ETU::CopyElement(c.document, c.id, c.translation)),
                  {{"document", CALL(ETU::CopyElement({}, c.id, c.translation))},
                   {"elementToCopy", CALL(ETU::CopyElement(c.document, {}, c.translation))},
                   {"translation", CALL(ETU::CopyElement(c.document, c.id, {}))}}));
  m.push_back(etu("MirrorElements", "MirrorElements", "mirrorElements",
                  CALL(ETU::MirrorElements(c.document, c.ids, c.plane, true)),
                  {{"document", CALL(ETU::MirrorElements({}, c.ids, c.plane, true))},
                   {"elementsToMirror", CALL(ETU::MirrorElements(c.document, {}, c.plane, true))},
                   {"plane", CALL(ETU::MirrorElements(c.document, c.ids, {}, true))}}));
  m.push_back(etu("MirrorElement", "MirrorElement", "mirrorElement",
                  [](Ctx& c) { ETU::MirrorElement(c.document, c.id, c.plane); },
                  {{"document", [](Ctx& c) { ETU::MirrorElement({}, c.id, c.plane); }},
                   {"elementToMirror", [](Ctx& c) { ETU::MirrorElement(c.document, {}, c.plane); }},
                   {"plane", [](Ctx& c) { ETU::MirrorElement(c.document, c.id, {}); }}}));
  m.push_back(etu("RotateElements", "RotateElements", "rotateElements",
                  [](Ctx& c) { ETU::RotateElements(c.document, c.ids, c.axis, 1.0); },
                  {{"document", [](Ctx& c) { ETU::RotateElements({}, c.ids, c.axis, 1.0); }},
                   {"elementsToRotate", [](Ctx& c) { ETU::RotateElements(c.document, {}, c.axis, 1.0); }},
                   {"axis", [](Ctx& c) { ETU::RotateElements(c.document, c.ids, {}, 1.0); }}}));
  m.push_back(etu("RotateElement", "RotateElement", "rotateElement",
                  [](Ctx& c) { ETU::RotateElement(c.document, c.id, c.axis, 1.0); },
                  {{"document", [](Ctx& c) { ETU::RotateElement({}, c.id, c.axis, 1.0); }},
                   {"elementToRotate", [](Ctx& c) { ETU::RotateElement(c.document, {}, c.axis, 1.0); }},
                   {"axis", [](Ctx& c) { ETU::RotateElement(c.document, c.id, {}, 1.0); }}}));
  m.push_back(etu("GetTransformFromViewToView", "GetTransformFromViewToView", "getTransformFromViewToView",
                  CALL(ETU::GetTransformFromViewToView(c.view, c.view2)),
                  {{"sourceView", CALL(ETU::GetTransformFromViewToView({}, c.view2))},
                   {"destinationView", CALL(ETU::GetTransformFromViewToView(c.view, {}))}}));

  // ---- intersection filters
  m.push_back({"Filter_IsCategorySupported",
               kNs + "ElementIntersectsFilterProxy::IsCategorySupported",
               kFilterUnit,
               "",
               "ElementIntersectsFilter::isCategorySupported",
               CALL(ElementIntersectsFilterProxy::IsCategorySupported(c.element)),
               nullptr,
               {{"element", CALL(ElementIntersectsFilterProxy::IsCategorySupported({}))}}});
  m.push_back({"Filter_IsElementSupported",
               kNs + "ElementIntersectsFilterProxy::IsElementSupported",
               kFilterUnit,
               "",
               "ElementIntersectsFilter::isElementSupported",
               CALL(ElementIntersectsFilterProxy::IsElementSupported(c.element)),
               nullptr,
               {{"element", CALL(ElementIntersectsFilterProxy::IsElementSupported({}))}}});
  m.push_back({"Filter_GetElement",
               kNs + "ElementIntersectsElementFilterProxy::GetElement",
               kFilterUnit,
               "ElementIntersectsElementFilter",
               "ElementIntersectsElementFilter::getElement",
               CALL(ElementIntersectsElementFilterProxy::GetElement(c.elementFilter)),
               CALL(ElementIntersectsElementFilterProxy::GetElement({})),
               {}});
  m.push_back({"Filter_GetSolid",
               kNs + "ElementIntersectsSolidFilterProxy::GetSolid",
               kFilterUnit,
               "ElementIntersectsSolidFilter",
               "ElementIntersectsSolidFilter::getSolid",
               CALL(ElementIntersectsSolidFilterProxy::GetSolid(c.solidFilter)),
               CALL(ElementIntersectsSolidFilterProxy::GetSolid({})),
               {}});
  const std::string anon = "`anonymous-namespace'::";
  m.push_back({"Filter_ElementConstructor1",
               anon + "ElementIntersectsElementFilter_constructor",
               kFilterUnit,
               "",
               "ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)",
               CALL(clr::gcnew<ElementIntersectsElementFilterProxy>(c.element)),
               nullptr,
               {{"element", CALL(clr::gcnew<ElementIntersectsElementFilterProxy>(Ref<ElementProxy>()))}}});
  m.push_back(
      {"Filter_ElementConstructor2",
       anon + "ElementIntersectsElementFilter_constructor",
       kFilterUnit,
       "",
       "ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)",
       CALL(clr::gcnew<ElementIntersectsElementFilterProxy>(c.element, true)),
       nullptr,
       {{"element", CALL(clr::gcnew<ElementIntersectsElementFilterProxy>(Ref<ElementProxy>(), true))}}});
  m.push_back({"Filter_SolidConstructor1",
               anon + "ElementIntersectsSolidFilter_constructor",
               kFilterUnit,
               "",
               "ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid)",
               CALL(clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid)),
               nullptr,
               {{"solid", CALL(clr::gcnew<ElementIntersectsSolidFilterProxy>(Ref<SolidProxy>()))}}});
  m.push_back({"Filter_SolidConstructor2",
               anon + "ElementIntersectsSolidFilter_constructor",
               kFilterUnit,
               "",
               "ElementIntersectsSolidFilter::ElementIntersectsSolidFilter(solid, inverted)",
               CALL(clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid, false)),
               nullptr,
               {{"solid", CALL(clr::gcnew<ElementIntersectsSolidFilterProxy>(Ref<SolidProxy>(), false))}}});

  // ---- journaling
  const std::string journalUnit = "gensrc/elements/APISupressJournalingTransactionsProxy.cpp";
  m.push_back({"Journal_Stop",
               kNs + "SupressJournalingTransactionsProxy::StopJournaling",
               journalUnit,
               "",
               "SupressJournalingTransactions::stopJournaling",
               [](Ctx&) { SupressJournalingTransactionsProxy::StopJournaling(); },
               nullptr,
               {}});
  m.push_back({"Journal_Resume",
               kNs + "SupressJournalingTransactionsProxy::ResumeJournaling",
               journalUnit,
               "",
               "SupressJournalingTransactions::resumeJournaling",
               [](Ctx&) { SupressJournalingTransactionsProxy::ResumeJournaling(); },
               nullptr,
               {}});

  // ---- connector
  m.push_back(con("IsPrimary", "IsPrimary::get", "isPrimary", CALL(CEP::get_IsPrimary(c.cpipe)),
                  CALL(CEP::get_IsPrimary({})), {}));
  m.back().unit = "gensrc/elements/APIConnectorElemProxy.h";  // converts nothing: defined inline
  m.push_back(con("SystemClassificationGet", "SystemClassification::get", "getSystemClassification",
                  CALL(CEP::get_SystemClassification(c.cpipe)), CALL(CEP::get_SystemClassification({})), {}));
  m.push_back(con(
      "SystemClassificationSet", "SystemClassification::set", "setSystemClassification",
      [](Ctx& c) { CEP::set_SystemClassification(c.cpipe, MEPSystemClassificationProxy::Sanitary); },
      [](Ctx&) { CEP::set_SystemClassification({}, MEPSystemClassificationProxy::Sanitary); }, {}));
  m.push_back(con("Direction", "Direction::get", "getDirection", CALL(CEP::get_Direction(c.cpipe)),
                  CALL(CEP::get_Direction({})), {}));
  m.push_back(con("GetLinked", "GetLinkedConnectorElement", "getLinkedConnectorElementForWrite",
                  CALL(CEP::GetLinkedConnectorElement(c.cpipe)), CALL(CEP::GetLinkedConnectorElement({})),
                  {}));
  m.push_back(con(
      "SetLinked", "SetLinkedConnectorElement", "setLinkedConnectorElement",
      [](Ctx& c) { CEP::SetLinkedConnectorElement(c.cpipe, c.cduct); },
      [](Ctx& c) { CEP::SetLinkedConnectorElement({}, c.cduct); }, {}));
  m.push_back(con(
      "CreatePipe", "CreatePipeConnector", "createPipeConnector",
      CALL(CEP::CreatePipeConnector(c.document, Plumbing::PipeSystemTypeProxy::Sanitary, c.faceRef)), nullptr,
      {{"document", CALL(CEP::CreatePipeConnector({}, Plumbing::PipeSystemTypeProxy::Sanitary, c.faceRef))},
       {"planarFace",
        CALL(CEP::CreatePipeConnector(c.document, Plumbing::PipeSystemTypeProxy::Sanitary, {}))}}));
  m.push_back(con(
      "CreatePipeEdge", "CreatePipeConnector", "createPipeConnector",
      CALL(CEP::CreatePipeConnector(c.document, Plumbing::PipeSystemTypeProxy::Sanitary, c.faceRef,
                                    c.edgeProxy)),
      nullptr,
      {{"document",
        CALL(CEP::CreatePipeConnector({}, Plumbing::PipeSystemTypeProxy::Sanitary, c.faceRef, c.edgeProxy))},
       {"planarFace",
        CALL(CEP::CreatePipeConnector(c.document, Plumbing::PipeSystemTypeProxy::Sanitary, {}, c.edgeProxy))},
       {"edge", CALL(CEP::CreatePipeConnector(c.document, Plumbing::PipeSystemTypeProxy::Sanitary, c.faceRef,
                                              {}))}}));
  constexpr auto kAir = Mechanical::DuctSystemTypeProxy::SupplyAir;
  constexpr auto kRect = ConnectorProfileTypeProxy::Rectangular;
  m.push_back(con("CreateDuct", "CreateDuctConnector", "createDuctConnector",
                  CALL(CEP::CreateDuctConnector(c.document, kAir, kRect, c.faceRef)), nullptr,
                  {{"document", CALL(CEP::CreateDuctConnector({}, kAir, kRect, c.faceRef))},
                   {"planarFace", CALL(CEP::CreateDuctConnector(c.document, kAir, kRect, {}))}}));
  m.push_back(con("CreateDuctEdge", "CreateDuctConnector", "createDuctConnector",
                  CALL(CEP::CreateDuctConnector(c.document, kAir, kRect, c.faceRef, c.edgeProxy)), nullptr,
                  {{"document", CALL(CEP::CreateDuctConnector({}, kAir, kRect, c.faceRef, c.edgeProxy))},
                   {"planarFace", CALL(CEP::CreateDuctConnector(c.document, kAir, kRect, {}, c.edgeProxy))},
                   {"edge", CALL(CEP::CreateDuctConnector(c.document, kAir, kRect, c.faceRef, {}))}}));
  constexpr auto kPower = Electrical::ElectricalSystemTypeProxy::PowerCircuit;
  m.push_back(con("CreateElectrical", "CreateElectricalConnector", "createElectricalConnector",
                  CALL(CEP::CreateElectricalConnector(c.document, kPower, c.faceRef)), nullptr,
                  {{"document", CALL(CEP::CreateElectricalConnector({}, kPower, c.faceRef))},
                   {"planarFace", CALL(CEP::CreateElectricalConnector(c.document, kPower, {}))}}));
  m.push_back(con("CreateElectricalEdge", "CreateElectricalConnector", "createElectricalConnector",
                  CALL(CEP::CreateElectricalConnector(c.document, kPower, c.faceRef, c.edgeProxy)), nullptr,
                  {{"document", CALL(CEP::CreateElectricalConnector({}, kPower, c.faceRef, c.edgeProxy))},
                   {"planarFace", CALL(CEP::CreateElectricalConnector(c.document, kPower, {}, c.edgeProxy))},
                   {"edge", CALL(CEP::CreateElectricalConnector(c.document, kPower, c.faceRef, {}))}}));
  m.push_back(con("CreateConduit", "CreateConduitConnector", "createConduitConnector",
                  CALL(CEP::CreateConduitConnector(c.document, c.faceRef)), nullptr,
                  {{"document", CALL(CEP::CreateConduitConnector({}, c.faceRef))},
                   {"planarFace", CALL(CEP::CreateConduitConnector(c.document, {}))}}));
  m.push_back(con("CreateConduitEdge", "CreateConduitConnector", "createConduitConnector",
                  CALL(CEP::CreateConduitConnector(c.document, c.faceRef, c.edgeProxy)), nullptr,
                  {{"document", CALL(CEP::CreateConduitConnector({}, c.faceRef, c.edgeProxy))},
                   {"planarFace", CALL(CEP::CreateConduitConnector(c.document, {}, c.edgeProxy))},
                   {"edge", CALL(CEP::CreateConduitConnector(c.document, c.faceRef, {}))}}));
  m.push_back(con("CreateCableTray", "CreateCableTrayConnector", "createCableTrayConnector",
                  CALL(CEP::CreateCableTrayConnector(c.document, c.faceRef)), nullptr,
                  {{"document", CALL(CEP::CreateCableTrayConnector({}, c.faceRef))},
                   {"planarFace", CALL(CEP::CreateCableTrayConnector(c.document, {}))}}));
  m.push_back(con("CreateCableTrayEdge", "CreateCableTrayConnector", "createCableTrayConnector",
                  CALL(CEP::CreateCableTrayConnector(c.document, c.faceRef, c.edgeProxy)), nullptr,
                  {{"document", CALL(CEP::CreateCableTrayConnector({}, c.faceRef, c.edgeProxy))},
                   {"planarFace", CALL(CEP::CreateCableTrayConnector(c.document, {}, c.edgeProxy))},
                   {"edge", CALL(CEP::CreateCableTrayConnector(c.document, c.faceRef, {}))}}));
  m.push_back(con(
      "AssignAsPrimary", "AssignAsPrimary", "assignAsPrimary", [](Ctx& c) { CEP::AssignAsPrimary(c.cduct); },
      [](Ctx&) { CEP::AssignAsPrimary({}); }, {}));
  m.push_back(con("IsSystemClassificationValid", "IsSystemClassificationValid", "isSystemClassificationValid",
                  CALL(CEP::IsSystemClassificationValid(c.cpipe, MEPSystemClassificationProxy::Sanitary)),
                  CALL(CEP::IsSystemClassificationValid({}, MEPSystemClassificationProxy::Sanitary)), {}));
  m.push_back(con(
      "FlipDirection", "FlipDirection", "flipDirection", [](Ctx& c) { CEP::FlipDirection(c.cpipe); },
      [](Ctx&) { CEP::FlipDirection({}); }, {}));
  m.push_back(con(
      "ChangeHostReference", "ChangeHostReference", "changeHostReference",
      [](Ctx& c) { CEP::ChangeHostReference(c.cpipe, c.faceRef); },
      [](Ctx& c) { CEP::ChangeHostReference({}, c.faceRef); },
      {{"planarFace", [](Ctx& c) { CEP::ChangeHostReference(c.cpipe, {}); }}}));
  m.push_back(con(
      "ChangeHostReferenceEdge", "ChangeHostReference", "changeHostReference",
      [](Ctx& c) { CEP::ChangeHostReference(c.cpipe, c.faceRef, c.edgeProxy); },
      [](Ctx& c) { CEP::ChangeHostReference({}, c.faceRef, c.edgeProxy); },
      {{"planarFace", [](Ctx& c) { CEP::ChangeHostReference(c.cpipe, {}, c.edgeProxy); }},
       {"edge", [](Ctx& c) { CEP::ChangeHostReference(c.cpipe, c.faceRef, {}); }}}));
  return m;
}

const std::vector<Member>& memberTable() {
  static const std::vector<Member> table = members();
  return table;
}

enum class Failure { NullReceiver, NullArgument, Application, NativeCrash, ErrorCode };

struct FailureCase {
  const Member* member;
  Failure failure;
  size_t arg = 0;
};

std::string caseName(const FailureCase& c) {
  switch (c.failure) {
    case Failure::NullReceiver:
      return c.member->name + "_NullReceiver";
    case Failure::NullArgument:
      return c.member->name + "_Null_" + c.member->nullArgs[c.arg].name;
    case Failure::Application:
      return c.member->name + "_ApplicationException";
    case Failure::NativeCrash:
      return c.member->name + "_NativeCrash";
    case Failure::ErrorCode:
      return c.member->name + "_ErrorCode";
  }
  return "?";
}

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << caseName(c);
}

std::vector<FailureCase> failureCases() {
  std::vector<FailureCase> cases;
  for (const Member& m : memberTable()) {
    if (m.nullSelf) cases.push_back({&m, Failure::NullReceiver});
    for (size_t i = 0; i < m.nullArgs.size(); ++i) cases.push_back({&m, Failure::NullArgument, i});
    cases.push_back({&m, Failure::Application});
    cases.push_back({&m, Failure::NativeCrash});
    if (m.errorCode) cases.push_back({&m, Failure::ErrorCode});
  }
  return cases;
}

class MemberFailureTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  void expectOwnIdentity(const ExceptionProxy& e, const Member& m) {
    ASSERT_TRUE(e.get_FunctionId());
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), m.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), m.unit);
    EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  }

  FaultInjector::Guard m_guard;
  Ctx m_ctx;
};

TEST_P(MemberFailureTest, Fails) {
  const FailureCase& c = GetParam();
  const Member& m = *c.member;
  switch (c.failure) {
    case Failure::NullReceiver: {
      FaultInjector::CallRecorder recorder;
      auto e = expectThrow<ArgumentNullExceptionProxy>([&] { m.nullSelf(m_ctx); });
      EXPECT_EQ(utf8(e.get_ArgName()), m.shortName);
      expectOwnIdentity(e, m);
      EXPECT_EQ(recorder.total(), 0);
      break;
    }
    case Failure::NullArgument: {
      const NullArg& arg = m.nullArgs[c.arg];
      FaultInjector::CallRecorder recorder;
      auto e = expectThrow<ArgumentNullExceptionProxy>([&] { arg.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_ArgName()), arg.name);
      EXPECT_NE(utf8(e.get_Message()).find(m.function), std::string::npos) << utf8(e.get_Message());
      EXPECT_EQ(recorder.count(m.native), 0);
      break;
    }
    case Failure::Application: {
      FaultInjector::armApplicationException(m.native, L"Refused by the test.");
      auto e = expectThrow<ApplicationExceptionProxy>([&] { m.call(m_ctx); });
      EXPECT_EQ(typeid(e), typeid(ApplicationExceptionProxy));
      EXPECT_EQ(utf8(e.get_Message()), "Refused by the test.");
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_TRUE(endsWith(utf8(e.get_FunctionId()->get_File()), "TransformMembersTest.cpp"));
      break;
    }
    case Failure::NativeCrash: {
      FaultInjector::armNativeCrash(m.native, "crashed");
      auto e = expectThrow<InternalExceptionProxy>([&] { m.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
      expectOwnIdentity(e, m);
      break;
    }
    case Failure::ErrorCode: {
      FaultInjector::armError(m.native, 7);
      auto e = expectThrow<InvalidOperationExceptionProxy>([&] { m.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_Message()), "Move operation failed.");
      expectOwnIdentity(e, m);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Transforms, MemberFailureTest, ::testing::ValuesIn(failureCases()),
                         [](const auto& info) { return caseName(info.param); });

TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  for (const Member& m : memberTable()) {
    Ctx ctx;
    FaultInjector::CallRecorder recorder;
    EXPECT_NO_THROW(m.call(ctx)) << m.name;
    EXPECT_GE(recorder.count(m.native), 1) << m.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Behaviour.

class TransformMembersTest : public ::testing::Test {
 protected:
  std::vector<ElementId> idsOf(const Ref<clr::ICollection<ElementIdProxy>>& list) {
    std::vector<ElementId> out;
    auto l = list.as<clr::List<ElementIdProxy>>();
    EXPECT_TRUE(l);
    for (int32_t i = 0; l && i < l->get_Count(); ++i)
      out.push_back(ElementId(ElementIdProxy::get_Value(l->get_Item(i))));
    return out;
  }

  FaultInjector::Guard m_guard;
  Ctx c;
};

TEST_F(TransformMembersTest, MoveReturnsForAZeroCodeAndCollapsesDuplicateIds) {
  c.ids->Add(clr::gcnew<ElementIdProxy>(c.pipe->getId()));  // the pipe twice
  ETU::MoveElements(c.document, c.ids, c.translation);
  EXPECT_EQ(c.pipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 1));
  ETU::MoveElement(c.document, c.id, c.translation);
  EXPECT_EQ(c.pipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 2));
}

TEST_F(TransformMembersTest, MoveOfAnElementThatRefusesFailsAfterTheFrame) {
  auto e = expectThrow<InvalidOperationExceptionProxy>(
      [&] { ETU::MoveElement(c.document, clr::gcnew<ElementIdProxy>(c.host->getId()), c.translation); });
  EXPECT_EQ(utf8(e.get_Message()), "Move operation failed.");
}

TEST_F(TransformMembersTest, CopiesWithNullTransformAndOptionsPassNullPointers) {
  auto copied = idsOf(ETU::CopyElements(c.view, c.ids, c.view2, nullptr, nullptr));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(c.doc2->getElementCount(), 3);
  copied = idsOf(ETU::CopyElements(c.document, c.ids, c.document2, nullptr, nullptr));
  ASSERT_EQ(copied.size(), 2u);
  auto* copyOfPipe = static_cast<ConnectorElem*>(c.doc2->getElement(copied[1]));
  EXPECT_EQ(copyOfPipe->getCoordinateSystem().getOrigin(), XYZ(1, 0, 0));
}

TEST_F(TransformMembersTest, CopiedIdsComeInTheSetsOrderAndMirroredInTheArraysOrder) {
  // The native side copies the duct (the higher id) first, so its copy has the lower id.
  auto copied = idsOf(ETU::CopyElements(c.document, c.ids, c.translation));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_LT(copied[0], copied[1]);
  EXPECT_EQ(static_cast<ConnectorElem*>(c.doc->getElement(copied[0]))->getCoordinateSystem().getOrigin(),
            XYZ(0, 0, 1));

  auto mirrored = ETU::MirrorElements(c.document, c.ids, c.plane, true);
  ASSERT_EQ(mirrored->get_Count(), 2);
  // The array pairs with the sources: the pipe's copy first, though its id is the higher.
  EXPECT_GT(ElementIdProxy::get_Value(mirrored->get_Item(0)),
            ElementIdProxy::get_Value(mirrored->get_Item(1)));
}

TEST_F(TransformMembersTest, ViewToViewTransformIsOwnedOrNull) {
  EXPECT_FALSE(ETU::GetTransformFromViewToView(c.view, c.view2));
  auto same = ETU::GetTransformFromViewToView(c.view, clr::gcnew<ViewProxy>(c.doc->create<DBViewDrafting>()));
  ASSERT_TRUE(same);
  EXPECT_EQ(*same->getNativeObjectAsTrf(), Trf());
}

TEST_F(TransformMembersTest, FilterWithoutInvertedUsesTheOneArgumentConstructor) {
  FaultInjector::CallRecorder recorder;
  auto filter = clr::gcnew<ElementIntersectsElementFilterProxy>(c.element);
  EXPECT_EQ(recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element)"), 1);
  EXPECT_EQ(
      recorder.count("ElementIntersectsElementFilter::ElementIntersectsElementFilter(element, inverted)"), 0);
  EXPECT_FALSE(filter->getNativeObjectAsElementIntersectsElementFilter()->isInverted());
  auto inverted = clr::gcnew<ElementIntersectsElementFilterProxy>(c.element, true);
  EXPECT_TRUE(inverted->getNativeObjectAsElementIntersectsElementFilter()->isInverted());
  // The element comes back in its most specific proxy.
  auto element = ElementIntersectsElementFilterProxy::GetElement(filter);
  EXPECT_TRUE(element.as<ExtrusionProxy>());
  EXPECT_EQ(element->getElement(), c.host);
}

TEST_F(TransformMembersTest, SolidOfAFilterIsACopyOrNull) {
  auto solid = ElementIntersectsSolidFilterProxy::GetSolid(c.solidFilter);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->getNativeObjectAsConstGBRep()->getVolume(), 2.0);
  EXPECT_NE(solid->getNativeObjectAsConstGBRep(),
            c.solidFilter->getNativeObjectAsElementIntersectsSolidFilter()->getSolid());
  auto none = clr::gcnew<ElementIntersectsSolidFilterProxy>(new ElementIntersectsSolidFilter(), true);
  EXPECT_FALSE(ElementIntersectsSolidFilterProxy::GetSolid(none));
}

TEST_F(TransformMembersTest, JournalingSwitches) {
  SupressJournalingTransactionsProxy::StopJournaling();
  EXPECT_FALSE(SupressJournalingTransactions::isJournaling());
  SupressJournalingTransactionsProxy::ResumeJournaling();
  EXPECT_TRUE(SupressJournalingTransactions::isJournaling());
}

TEST_F(TransformMembersTest, LinkingWithNullPassesANullConnector) {
  CEP::SetLinkedConnectorElement(c.cpipe, c.cduct);
  auto linked = CEP::GetLinkedConnectorElement(c.cpipe);
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->getNativeObjectAsConnectorElem(), c.duct);
  CEP::SetLinkedConnectorElement(c.cpipe, nullptr);
  EXPECT_FALSE(CEP::GetLinkedConnectorElement(c.cpipe));
  EXPECT_FALSE(CEP::GetLinkedConnectorElement(c.cduct));
}

TEST_F(TransformMembersTest, OriginIsTheCoordinateSystemsOrigin) {
  auto origin = CEP::get_Origin(c.cpipe);
  auto fromSystem = TransformProxy::get_Origin(CEP::get_CoordinateSystem(c.cpipe));
  const auto xyz = [](const Ref<XYZProxy>& p) {
    return XYZ(XYZProxy::get_X(p), XYZProxy::get_Y(p), XYZProxy::get_Z(p));
  };
  EXPECT_EQ(xyz(origin), xyz(fromSystem));
  EXPECT_EQ(xyz(origin), XYZ(1, 0, 0));
}

TEST_F(TransformMembersTest, ConnectorDataIsDestroyedAlsoWhenTheCallFails) {
  const int32_t before = ConnectorData::liveCount();
  (void)CEP::get_CoordinateSystem(c.cpipe);
  EXPECT_EQ(ConnectorData::liveCount(), before);
  FaultInjector::armNativeCrash("ConnectorElem::initConnectorData", "crashed");
  // No frame: the native failure reaches the caller as it was raised.
  EXPECT_THROW((void)CEP::get_CoordinateSystem(c.cpipe), NativeCrash);
  EXPECT_EQ(ConnectorData::liveCount(), before);
}

// ---------------------------------------------------------------------------------------------
// The connector's domain and profile table.

struct ShapeCase {
  const char* name;
  int32_t domain;
  int shapeParameter;  // -2: missing
  bool domainValid;
  int shape;  // -9: "Parameter is not accessible."
  double width, height, radius;
};

class ConnectorShapeTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  FaultInjector::Guard m_guard;
  Ctx c;
};

TEST_P(ConnectorShapeTest, DomainShapeAndSizes) {
  const ShapeCase& p = GetParam();
  ConnectorElem* connector = c.doc->create<ConnectorElem>(
      ConnectorElemDomain(static_cast<ConnectorDomainType::Enum>(p.domain), 0), Trf());
  if (p.shapeParameter != -2)
    connector->setBuiltInParameter(ConnectorParameters::Shape, ElementParameter::ofInteger(p.shapeParameter));
  connector->setBuiltInParameter(ConnectorParameters::Width, ElementParameter::ofDouble(2.0));
  connector->setBuiltInParameter(ConnectorParameters::Height, ElementParameter::ofDouble(1.5));
  connector->setBuiltInParameter(ConnectorParameters::Radius, ElementParameter::ofDouble(0.75));
  auto proxy = clr::gcnew<CEP>(connector);

  if (p.domainValid) {
    EXPECT_EQ(static_cast<int32_t>(CEP::get_Domain(proxy)), p.domain);
  } else {
    auto e = expectThrow<InvalidOperationExceptionProxy>([&] { (void)CEP::get_Domain(proxy); });
    EXPECT_EQ(utf8(e.get_Message()), "Invalid Domain.");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "ConnectorElementProxy::Domain::get");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "Source/APIConnectorElemProxyHandWritten.cpp");
  }
  if (p.shape == -9) {
    for (auto read : {+[](const Ref<CEP>& x) { (void)CEP::get_Shape(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Width(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Height(x); },
                      +[](const Ref<CEP>& x) { (void)CEP::get_Radius(x); }}) {
      auto e = expectThrow<InvalidOperationExceptionProxy>([&] { read(proxy); });
      EXPECT_EQ(utf8(e.get_Message()), "Parameter is not accessible.");
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "ConnectorElementProxy::Shape::get");
    }
    return;
  }
  FaultInjector::CallRecorder recorder;
  EXPECT_EQ(static_cast<int>(CEP::get_Shape(proxy)), p.shape);
  if (p.domain == ConnectorDomainType::Piping) {
    EXPECT_EQ(recorder.count("Element::getBuiltInParameter"), 0);
  }
  EXPECT_EQ(CEP::get_Width(proxy), p.width);
  EXPECT_EQ(CEP::get_Height(proxy), p.height);
  EXPECT_EQ(CEP::get_Radius(proxy), p.radius);
}

INSTANTIATE_TEST_SUITE_P(Connectors, ConnectorShapeTest,
                         ::testing::Values(ShapeCase{"Undefined", 0, 1, true, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"HvacRectangular", 1, 1, true, 1, 2.0, 1.5, -1.0},
                                           ShapeCase{"HvacOval", 1, 2, true, 2, 2.0, 1.5, -1.0},
                                           ShapeCase{"HvacRound", 1, 0, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"HvacWithoutShape", 1, -2, true, -9, 0, 0, 0},
                                           ShapeCase{"Electrical", 2, 1, true, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"PipingWithoutShape", 3, -2, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"CableTrayRectangular", 4, 1, true, 1, 2.0, 1.5, -1.0},
                                           ShapeCase{"CableTrayRound", 4, 0, true, 0, -1.0, -1.0, 0.75},
                                           ShapeCase{"OutOfRange", 5, 1, false, -1, -1.0, -1.0, -1.0},
                                           ShapeCase{"Negative", -1, 1, false, -1, -1.0, -1.0, -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A solid taken from a filter outlives the filter ----------------------------------------

// The filter goes by Dispose() or by finalization once its last handle is dropped; the solid
// still makes a new filter, and every copy is released once.
TEST_F(TransformMembersTest, SolidOfAFilterOutlivesTheFilter) {
  clr::GC::WaitForPendingFinalizers();  // what earlier tests dropped is not counted here
  const int32_t nodes = GNode::liveCount();
  {
    auto disposed = clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid);
    const Ref<SolidProxy> fromDisposed = ElementIntersectsSolidFilterProxy::GetSolid(disposed);
    disposed->Dispose();

    Ref<SolidProxy> fromFinalized;
    {
      auto dropped = clr::gcnew<ElementIntersectsSolidFilterProxy>(c.solid);
      fromFinalized = ElementIntersectsSolidFilterProxy::GetSolid(dropped);
    }
    clr::GC::WaitForPendingFinalizers();

    for (const Ref<SolidProxy>& solid : {fromDisposed, fromFinalized}) {
      ASSERT_TRUE(solid);
      EXPECT_EQ(solid->getNativeObjectAsConstGBRep()->getVolume(), 2.0);
      auto again = clr::gcnew<ElementIntersectsSolidFilterProxy>(solid);
      EXPECT_EQ(ElementIntersectsSolidFilterProxy::GetSolid(again)->getNativeObjectAsConstGBRep()->getVolume(), 2.0);
    }
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GNode::liveCount(), nodes);
}

}  // namespace
