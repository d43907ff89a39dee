#include "gensrc/elements/APILevelProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APILevelProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

using corebrix::convertArg;

double LevelProxy::get_Elevation(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "Elevation::get">(self);
  return frame.run([&](LevelProxy& proxy) {
    const double elevation = proxy.getNativeObjectAsLevel()->getRelativeElevation();
    frame.keepAlive(self);
    return elevation;
  });
}

void LevelProxy::set_Elevation(const clr::Ref<LevelProxy>& self, double elevation) {
  auto frame = corebrix::enter<kClass, "Elevation::set">(self);
  frame.run([&](LevelProxy& proxy) {
    (void)frame.valueArg("elevation");
    proxy.getNativeObjectAsLevel()->setRelativeElevation(elevation);
    frame.keepAlive(self);
  });
}

double LevelProxy::get_ProjectElevation(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "ProjectElevation::get">(self);
  return frame.run([&](LevelProxy& proxy) {
    const double elevation = proxy.getNativeObjectAsLevel()->getElevation();
    frame.keepAlive(self);
    return elevation;
  });
}

clr::Ref<LevelProxy> LevelProxy::Create(const clr::Ref<DocumentProxy>& document, double elevation) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    (void)frame.valueArg("elevation");
    Level* level = Level::create(nativeDocument, elevation);
    frame.keepAlive(document);
    clr::Ref<LevelProxy> result;
    InternalAPITypeConverter::NativeToManaged(level, result);
    return result;
  });
}

clr::Ref<ReferenceProxy> LevelProxy::GetPlaneReference(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetPlaneReference">(self);
  return frame.run([&](LevelProxy& proxy) {
    Owner<Pick> reference = proxy.getNativeObjectAsLevel()->getPlaneReference();
    frame.keepAlive(self);
    clr::Ref<ReferenceProxy> result;
    InternalAPITypeConverter::NativeToManaged(reference, result);
    return result;
  });
}

clr::Ref<ElementIdProxy> LevelProxy::GetNearestLevelId(const clr::Ref<DocumentProxy>& document,
                                                       double elevation) {
  auto frame = corebrix::enterStatic<kClass, "GetNearestLevelId">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    (void)frame.valueArg("elevation");
    const ElementId id = Level::getNearestLevelId(nativeDocument, elevation);
    frame.keepAlive(document);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

clr::Ref<ElementIdProxy> LevelProxy::GetNearestLevelId(const clr::Ref<DocumentProxy>& document,
                                                       double elevation, double& offset) {
  auto frame = corebrix::enterStatic<kClass, "GetNearestLevelId">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    (void)frame.valueArg("elevation");
    const ElementId id = Level::getNearestLevelId(nativeDocument, elevation, &offset);
    frame.keepAlive(document);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

clr::Ref<ElementIdProxy> LevelProxy::FindAssociatedPlanViewId(const clr::Ref<LevelProxy>& self) {
  auto frame = corebrix::enter<kClass, "FindAssociatedPlanViewId">(self);
  return frame.run([&](LevelProxy& proxy) {
    const ElementId id = proxy.getNativeObjectAsLevel()->findAssociatedPlanViewId();
    frame.keepAlive(self);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
