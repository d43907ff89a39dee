#include "gensrc/elements/APILevelProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APILevelProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

void LevelProxy::set_Elevation(const clr::Ref<LevelProxy>& self, double elevation) {
  auto frame = enter<kClass, "Elevation::set">(self);
  frame.run(
      [&](LevelProxy& proxy) { checked(proxy.getNativeObjectAsLevel())->setRelativeElevation(elevation); });
}

clr::Ref<LevelProxy> LevelProxy::Create(const clr::Ref<DocumentProxy>& document, double elevation) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // The elevation is passed on as received, with no range test here.
    return out<LevelProxy>(Level::create(nativeDocument, elevation));
  });
}

clr::Ref<ReferenceProxy> LevelProxy::GetPlaneReference(const clr::Ref<LevelProxy>& self) {
  auto frame = enter<kClass, "GetPlaneReference">(self);
  return frame.run([&](LevelProxy& proxy) {
    return out<ReferenceProxy>(checked(proxy.getNativeObjectAsLevel())->getPlaneReference());
  });
}

clr::Ref<ElementIdProxy> LevelProxy::GetNearestLevelId(const clr::Ref<DocumentProxy>& document,
                                                       double elevation) {
  // This overload and the next enter under one name and differ only in whether the offset is
  // wanted.
  auto frame = enterStatic<kClass, "GetNearestLevelId">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    return out<ElementIdProxy>(Level::getNearestLevelId(nativeDocument, elevation));
  });
}

// The native call writes a holder of the frame's; the caller's variable changes only once it has
// returned, so a failing call leaves it as it was.
clr::Ref<ElementIdProxy> LevelProxy::GetNearestLevelId(const clr::Ref<DocumentProxy>& document,
                                                       double elevation, double& offset) {
  auto frame = enterStatic<kClass, "GetNearestLevelId">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // Starting from zero gives the caller a defined offset even if the native call writes nothing.
    double nativeOffset = 0.0;
    // With an elevation of 12 and the nearest level at 10, nativeOffset becomes 2; with an
    // elevation of 9 it becomes -1.
    const ElementId id = Level::getNearestLevelId(nativeDocument, elevation, &nativeOffset);
    // This runs before the id is converted, so the offset is already set if out<> then fails.
    offset = nativeOffset;
    return out<ElementIdProxy>(id);
  });
}

clr::Ref<ElementIdProxy> LevelProxy::FindAssociatedPlanViewId(const clr::Ref<LevelProxy>& self) {
  auto frame = enter<kClass, "FindAssociatedPlanViewId">(self);
  return frame.run([&](LevelProxy& proxy) {
    return out<ElementIdProxy>(checked(proxy.getNativeObjectAsLevel())->findAssociatedPlanViewId());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
