/*
 * Lets managed code read and change the level range of a boundary line through static members that
 * take the proxy as an explicit self. Each of them opens a frame under the class and member name
 * and runs a lambda in it, which gets the accessor from getValidObject. Id arguments pass through
 * in before the native call, and ids that come back pass through out. No level is cached here, so
 * a read after a set asks the accessor again.
 */
#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"

#include <basekitapi/ElementIdProxy.h>
#include <clr/HashSet.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB::Electrical {

AreaBasedLoadBoundaryLineDataProxy::AreaBasedLoadBoundaryLineDataProxy(
    AreaBasedLoadBoundaryLineDataAccessor* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

AreaBasedLoadBoundaryLineDataProxy::AreaBasedLoadBoundaryLineDataProxy(
    AreaBasedLoadBoundaryLineDataAccessor* object)
    : WeakOrOwnedProxy(object) {}

AreaBasedLoadBoundaryLineDataAccessor*
AreaBasedLoadBoundaryLineDataProxy::getNativeObjectAsAreaBasedLoadBoundaryLineDataAccessor() {
  return getValidObject();
}

using namespace corebrix::member;

clr::Ref<ElementIdProxy> AreaBasedLoadBoundaryLineDataProxy::get_BottomLevelId(const Self& self) {
  auto frame = enter<kClass, "BottomLevelId::get">(self);
  return frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    // Asks for the accessor inside the region on each call, so no pointer is kept from one call to
    // the next.
    return out<ElementIdProxy>(proxy.getValidObject()->getBottomLevelId());
  });
}

void AreaBasedLoadBoundaryLineDataProxy::set_BottomLevelId(const Self& self, const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enter<kClass, "BottomLevelId::set">(self);
  frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    // Converted before the accessor is fetched: if the conversion throws, the bottom level stays
    // as it was. The text is the managed parameter's name.
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    proxy.getValidObject()->setBottomLevelId(nativeLevelId);
  });
}

clr::Ref<ElementIdProxy> AreaBasedLoadBoundaryLineDataProxy::get_TopLevelId(const Self& self) {
  auto frame = enter<kClass, "TopLevelId::get">(self);
  return frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    return out<ElementIdProxy>(proxy.getValidObject()->getTopLevelId());
  });
}

void AreaBasedLoadBoundaryLineDataProxy::set_TopLevelId(const Self& self, const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enter<kClass, "TopLevelId::set">(self);
  frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    // Only the top id is sent; this layer does not compare it with the bottom level.
    proxy.getValidObject()->setTopLevelId(nativeLevelId);
  });
}

bool AreaBasedLoadBoundaryLineDataProxy::IsLevelWithinRange(const Self& self, const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enter<kClass, "IsLevelWithinRange">(self);
  return frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    // The native accessor decides what counts as within the range, ends included or not; nothing
    // is compared here.
    return proxy.getValidObject()->isLevelWithinRange(nativeLevelId);
  });
}

bool AreaBasedLoadBoundaryLineDataProxy::IsElevationWithinRange(const Self& self, double elev) {
  auto frame = enter<kClass, "IsElevationWithinRange">(self);
  return frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    // The elevation goes through as given, with no conversion of units and no check at this layer.
    return proxy.getValidObject()->isElevationWithinRange(elev);
  });
}

clr::Ref<clr::ISet<ElementIdProxy>> AreaBasedLoadBoundaryLineDataProxy::GetLevelIdsInRange(const Self& self) {
  auto frame = enter<kClass, "GetLevelIdsInRange">(self);
  return frame.run([&](AreaBasedLoadBoundaryLineDataProxy& proxy) {
    // A named local keeps the native ids alive until out has read them all.
    const crs_impl::Set<ElementId> ids(proxy.getValidObject()->getLevelIdsInRange());
    return out<clr::ISet<ElementIdProxy>>(ids);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Electrical
