/*
 * Lets managed callers read and change the level an element is associated with and the offset from
 * it. GetLevelAssociationData is the way in from an element; the proxy it returns then serves the
 * getters and setters, which fetch the native cell through getValidObject each time. The setters
 * get an error code back from the native call and turn it into a managed failure once frame.run
 * has returned.
 */
#include "gensrc/elements/APILevelAssociationCellProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "inc/APILevelAssociationCellProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

// The owned flag matters because a cell handed over to the proxy is its own to release, while one
// that the database keeps is only watched.
LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object)
    : WeakOrOwnedProxy(object) {}

LevelAssociationCell* LevelAssociationDataProxy::getNativeObjectAsLevelAssociationCell() {
  // Gives the same pointer that the members below get by calling getValidObject directly.
  return getValidObject();
}

clr::Ref<ElementIdProxy> LevelAssociationDataProxy::GetAssociatedLevel(
    const clr::Ref<LevelAssociationDataProxy>& self) {
  auto frame = enter<kClass, "GetAssociatedLevel">(self);
  return frame.run([&](LevelAssociationDataProxy& proxy) {
    return out<ElementIdProxy>(proxy.getValidObject()->getAssociatedLevel());
  });
}

void LevelAssociationDataProxy::SetAssociatedLevel(const clr::Ref<LevelAssociationDataProxy>& self,
                                                   const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enter<kClass, "SetAssociatedLevel">(self);
  // The lambda returns the native code instead of raising it, so it has to be kept for the check
  // that follows.
  const Err err = frame.run([&](LevelAssociationDataProxy& proxy) {
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    return proxy.getValidObject()->setAssociatedLevel(nativeLevelId);
  });
  // Without this check a refused change would look like success to the caller, as the method
  // returns nothing.
  frame.check(err, "this operation failed.");
}

double LevelAssociationDataProxy::GetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self) {
  auto frame = enter<kClass, "GetLevelOffset">(self);
  return frame.run(
      [&](LevelAssociationDataProxy& proxy) { return proxy.getValidObject()->getLevelOffset(); });
}

void LevelAssociationDataProxy::SetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self,
                                               double offset) {
  auto frame = enter<kClass, "SetLevelOffset">(self);
  // The offset goes to the native setter as given; its code is the only sign of a refusal.
  const Err err = frame.run(
      [&](LevelAssociationDataProxy& proxy) { return proxy.getValidObject()->setLevelOffset(offset); });
  frame.check(err, "this operation failed.");
}

clr::Ref<LevelAssociationDataProxy> LevelAssociationDataProxy::GetLevelAssociationData(
    const clr::Ref<ElementProxy>& element) {
  auto frame = enterStatic<kClass, "GetLevelAssociationData">();
  return frame.run([&] {
    Element* const nativeElement = in<Element*>(frame, element, "element");
    // The pointer is passed with no ownership flag, as the cell stays with the element. An element
    // without a cell gives null, so callers must test the result before using it.
    return out<LevelAssociationDataProxy>(LevelAssociationCell::getLevelAssociationData(nativeElement));
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
