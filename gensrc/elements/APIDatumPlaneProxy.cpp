#include "gensrc/elements/APIDatumPlaneProxy.h"

#include <clr/HashSet.h>
#include <clr/List.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/ArgConversion.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APILeaderProxyTypeConverter.h"
#include "runtime/CallFrame.h"
#include "runtime/CollectionConversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

using corebrix::convertArg;

void DatumPlaneProxy::ShowBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                       const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "ShowBubbleInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    proxy.getNativeObjectAsDatumPlane()->showBubbleInView(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
  });
}

void DatumPlaneProxy::HideBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                       const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "HideBubbleInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    proxy.getNativeObjectAsDatumPlane()->hideBubbleInView(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
  });
}

bool DatumPlaneProxy::IsBubbleVisibleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                            const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "IsBubbleVisibleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const bool visible = proxy.getNativeObjectAsDatumPlane()->getDisplayBubble(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
    return visible;
  });
}

bool DatumPlaneProxy::HasBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                      const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "HasBubbleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const bool has = proxy.getNativeObjectAsDatumPlane()->hasBubbleForAPI(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
    return has;
  });
}

bool DatumPlaneProxy::CanBeVisibleInView(const clr::Ref<DatumPlaneProxy>& self,
                                         const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "CanBeVisibleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const bool visible = proxy.getNativeObjectAsDatumPlane()->isVisibleInView(nativeView);
    frame.keepAlive(self, view);
    return visible;
  });
}

DatumExtentTypeProxy DatumPlaneProxy::GetDatumExtentTypeInView(const clr::Ref<DatumPlaneProxy>& self,
                                                               DatumEndsProxy datumEnd,
                                                               const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "GetDatumExtentTypeInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const DatumExtentType::Enum nativeType =
        proxy.getNativeObjectAsDatumPlane()->getDatumExtentTypeInView(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
    DatumExtentTypeProxy result{};
    InternalAPITypeConverter::NativeToManaged(nativeType, result);
    return result;
  });
}

void DatumPlaneProxy::Maximize3DExtents(const clr::Ref<DatumPlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "Maximize3DExtents">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    proxy.getNativeObjectAsDatumPlane()->maximize3DExtents();
    frame.keepAlive(self);
  });
}

void DatumPlaneProxy::SetDatumExtentType(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                         const clr::Ref<ViewProxy>& view, DatumExtentTypeProxy extentMode) {
  auto frame = corebrix::enter<kClass, "SetDatumExtentType">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    DatumExtentType::Enum nativeExtentMode{};
    convertArg(extentMode, &nativeExtentMode, frame.valueArg("extentMode"));
    proxy.getNativeObjectAsDatumPlane()->setDatumExtentType(nativeDatumEnd, nativeView, nativeExtentMode);
    frame.keepAlive(self, view);
  });
}

clr::Ref<clr::IList<CurveProxy>> DatumPlaneProxy::GetCurvesInView(const clr::Ref<DatumPlaneProxy>& self,
                                                                  DatumExtentTypeProxy extentMode,
                                                                  const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "GetCurvesInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumExtentType::Enum nativeExtentMode{};
    convertArg(extentMode, &nativeExtentMode, frame.valueArg("extentMode"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    // Whatever the conversion has not yet handed to a proxy goes with the array.
    OwnerArr<GCurve> curves =
        proxy.getNativeObjectAsDatumPlane()->getCurvesInView(nativeExtentMode, nativeView);
    frame.keepAlive(self, view);
    clr::Ref<clr::IList<CurveProxy>> result;
    InternalAPITypeConverter::NativeToManaged(curves, result);
    return result;
  });
}

void DatumPlaneProxy::SetCurveInView(const clr::Ref<DatumPlaneProxy>& self, DatumExtentTypeProxy extentMode,
                                     const clr::Ref<ViewProxy>& view, const clr::Ref<CurveProxy>& curve) {
  auto frame = corebrix::enter<kClass, "SetCurveInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DatumExtentType::Enum nativeExtentMode{};
    convertArg(extentMode, &nativeExtentMode, frame.valueArg("extentMode"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const GCurve* nativeCurve = nullptr;
    convertArg(curve, &nativeCurve, frame.arg("curve"));
    proxy.getNativeObjectAsDatumPlane()->setCurveInView(nativeExtentMode, nativeView, nativeCurve);
    frame.keepAlive(self, view, curve);
  });
}

bool DatumPlaneProxy::IsCurveValidInView(const clr::Ref<DatumPlaneProxy>& self,
                                         DatumExtentTypeProxy extentMode, const clr::Ref<ViewProxy>& view,
                                         const clr::Ref<CurveProxy>& curve) {
  auto frame = corebrix::enter<kClass, "IsCurveValidInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumExtentType::Enum nativeExtentMode{};
    convertArg(extentMode, &nativeExtentMode, frame.valueArg("extentMode"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const GCurve* nativeCurve = nullptr;
    convertArg(curve, &nativeCurve, frame.arg("curve"));
    const bool valid =
        proxy.getNativeObjectAsDatumPlane()->isCurveValidInView(nativeExtentMode, nativeView, nativeCurve);
    frame.keepAlive(self, view, curve);
    return valid;
  });
}

clr::Ref<clr::ISet<ElementIdProxy>> DatumPlaneProxy::GetPropagationViews(
    const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "GetPropagationViews">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    const crs_impl::Set<ElementId> ids = proxy.getNativeObjectAsDatumPlane()->getPropagationViews(nativeView);
    frame.keepAlive(self, view);
    clr::Ref<clr::ISet<ElementIdProxy>> result;
    InternalAPITypeConverter::NativeToManaged(ids, result);
    return result;
  });
}

void DatumPlaneProxy::PropagateToViews(const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view,
                                       const clr::Ref<clr::ISet<ElementIdProxy>>& parallelViews) {
  auto frame = corebrix::enter<kClass, "PropagateToViews">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    crs_impl::Set<ElementId> nativeParallelViews;
    convertArg(parallelViews, &nativeParallelViews, frame.arg("parallelViews"));
    proxy.getNativeObjectAsDatumPlane()->propagateToViews(nativeView, nativeParallelViews);
    frame.keepAlive(self, view);
  });
}

bool DatumPlaneProxy::IsLeaderValid(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                    const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& leader) {
  auto frame = corebrix::enter<kClass, "IsLeaderValid">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    Leader* nativeLeader = nullptr;
    convertArg(leader, &nativeLeader, frame.arg("leader"));
    const bool valid =
        proxy.getNativeObjectAsDatumPlane()->isLeaderValidForAPI(nativeDatumEnd, nativeView, nativeLeader);
    frame.keepAlive(self, view, leader);
    return valid;
  });
}

clr::Ref<LeaderProxy> DatumPlaneProxy::GetLeader(const clr::Ref<DatumPlaneProxy>& self,
                                                 DatumEndsProxy datumEnd, const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "GetLeader">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    Owner<Leader> leader = proxy.getNativeObjectAsDatumPlane()->getLeaderForAPI(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
    clr::Ref<LeaderProxy> result;
    InternalAPITypeConverter::NativeToManaged(leader, result);
    return result;
  });
}

void DatumPlaneProxy::SetLeader(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& pLeader) {
  auto frame = corebrix::enter<kClass, "SetLeader">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    Leader* nativeLeader = nullptr;
    convertArg(pLeader, &nativeLeader, frame.arg("pLeader"));
    proxy.getNativeObjectAsDatumPlane()->setLeaderForAPI(nativeDatumEnd, nativeView, nativeLeader);
    frame.keepAlive(self, view, pLeader);
  });
}

clr::Ref<LeaderProxy> DatumPlaneProxy::AddLeader(const clr::Ref<DatumPlaneProxy>& self,
                                                 DatumEndsProxy datumEnd, const clr::Ref<ViewProxy>& view) {
  auto frame = corebrix::enter<kClass, "AddLeader">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DatumEnds::Enum nativeDatumEnd{};
    convertArg(datumEnd, &nativeDatumEnd, frame.valueArg("datumEnd"));
    DBView* nativeView = nullptr;
    convertArg(view, &nativeView, frame.arg("view"));
    Owner<Leader> leader = proxy.getNativeObjectAsDatumPlane()->addLeaderForAPI(nativeDatumEnd, nativeView);
    frame.keepAlive(self, view);
    clr::Ref<LeaderProxy> result;
    InternalAPITypeConverter::NativeToManaged(leader, result);
    return result;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
