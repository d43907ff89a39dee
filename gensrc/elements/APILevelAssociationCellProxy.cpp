#include "gensrc/elements/APILevelAssociationCellProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "inc/APILevelAssociationCellProxyTypeConverter.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

using corebrix::convertArg;

LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object)
    : WeakOrOwnedProxy(object) {}

LevelAssociationCell* LevelAssociationDataProxy::getNativeObjectAsLevelAssociationCell() {
  return getValidObject();
}

clr::Ref<ElementIdProxy> LevelAssociationDataProxy::GetAssociatedLevel(
    const clr::Ref<LevelAssociationDataProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetAssociatedLevel">(self);
  return frame.run([&](LevelAssociationDataProxy& proxy) {
    const ElementId id = proxy.getValidObject()->getAssociatedLevel();
    frame.keepAlive(self);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

void LevelAssociationDataProxy::SetAssociatedLevel(const clr::Ref<LevelAssociationDataProxy>& self,
                                                   const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = corebrix::enter<kClass, "SetAssociatedLevel">(self);
  const Err err = frame.run([&](LevelAssociationDataProxy& proxy) {
    ElementId nativeLevelId;
    convertArg(levelId, &nativeLevelId, frame.arg("levelId"));
    const Err code = proxy.getValidObject()->setAssociatedLevel(nativeLevelId);
    frame.keepAlive(self);
    return code;
  });
  frame.check(err, "this operation failed.");
}

double LevelAssociationDataProxy::GetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetLevelOffset">(self);
  return frame.run([&](LevelAssociationDataProxy& proxy) {
    const double offset = proxy.getValidObject()->getLevelOffset();
    frame.keepAlive(self);
    return offset;
  });
}

void LevelAssociationDataProxy::SetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self,
                                               double offset) {
  auto frame = corebrix::enter<kClass, "SetLevelOffset">(self);
  const Err err = frame.run([&](LevelAssociationDataProxy& proxy) {
    (void)frame.valueArg("offset");
    const Err code = proxy.getValidObject()->setLevelOffset(offset);
    frame.keepAlive(self);
    return code;
  });
  frame.check(err, "this operation failed.");
}

clr::Ref<LevelAssociationDataProxy> LevelAssociationDataProxy::GetLevelAssociationData(
    const clr::Ref<ElementProxy>& element) {
  auto frame = corebrix::enterStatic<kClass, "GetLevelAssociationData">();
  return frame.run([&] {
    Element* nativeElement = nullptr;
    convertArg(element, &nativeElement, frame.arg("element"));
    LevelAssociationCell* cell = LevelAssociationCell::getLevelAssociationData(nativeElement);
    frame.keepAlive(element);
    clr::Ref<LevelAssociationDataProxy> result;
    InternalAPITypeConverter::NativeToManaged(cell, result);
    return result;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
