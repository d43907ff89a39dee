#include "gensrc/elements/APIDatumPlaneProxy.h"

#include <clr/HashSet.h>
#include <clr/List.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APILeaderProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

void DatumPlaneProxy::ShowBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                       const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "ShowBubbleInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    checked(proxy.getNativeObjectAsDatumPlane())
        ->showBubbleInView(static_cast<DatumEnds::Enum>(datumEnd), nativeView);
  });
}

void DatumPlaneProxy::HideBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                       const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "HideBubbleInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    checked(proxy.getNativeObjectAsDatumPlane())
        ->hideBubbleInView(static_cast<DatumEnds::Enum>(datumEnd), nativeView);
  });
}

bool DatumPlaneProxy::IsBubbleVisibleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                            const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "IsBubbleVisibleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return checked(proxy.getNativeObjectAsDatumPlane())
        ->getDisplayBubble(static_cast<DatumEnds::Enum>(datumEnd), nativeView);
  });
}

bool DatumPlaneProxy::HasBubbleInView(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                      const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "HasBubbleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return checked(proxy.getNativeObjectAsDatumPlane())
        ->hasBubbleForAPI(static_cast<DatumEnds::Enum>(datumEnd), nativeView);
  });
}

bool DatumPlaneProxy::CanBeVisibleInView(const clr::Ref<DatumPlaneProxy>& self,
                                         const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "CanBeVisibleInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return checked(proxy.getNativeObjectAsDatumPlane())->isVisibleInView(nativeView);
  });
}

DatumExtentTypeProxy DatumPlaneProxy::GetDatumExtentTypeInView(const clr::Ref<DatumPlaneProxy>& self,
                                                               DatumEndsProxy datumEnd,
                                                               const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "GetDatumExtentTypeInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return out<DatumExtentTypeProxy>(
        checked(proxy.getNativeObjectAsDatumPlane())
            ->getDatumExtentTypeInView(static_cast<DatumEnds::Enum>(datumEnd), nativeView));
  });
}

void DatumPlaneProxy::Maximize3DExtents(const clr::Ref<DatumPlaneProxy>& self) {
  auto frame = enter<kClass, "Maximize3DExtents">(self);
  frame.run(
      [&](DatumPlaneProxy& proxy) { checked(proxy.getNativeObjectAsDatumPlane())->maximize3DExtents(); });
}

void DatumPlaneProxy::SetDatumExtentType(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                         const clr::Ref<ViewProxy>& view, DatumExtentTypeProxy extentMode) {
  auto frame = enter<kClass, "SetDatumExtentType">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    checked(proxy.getNativeObjectAsDatumPlane())
        ->setDatumExtentType(static_cast<DatumEnds::Enum>(datumEnd), nativeView,
                             static_cast<DatumExtentType::Enum>(extentMode));
  });
}

// Whatever the conversion has not yet handed to a proxy goes with the returned array.
clr::Ref<clr::IList<CurveProxy>> DatumPlaneProxy::GetCurvesInView(const clr::Ref<DatumPlaneProxy>& self,
                                                                  DatumExtentTypeProxy extentMode,
                                                                  const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "GetCurvesInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return out<clr::IList<CurveProxy>>(
        checked(proxy.getNativeObjectAsDatumPlane())
            ->getCurvesInView(static_cast<DatumExtentType::Enum>(extentMode), nativeView));
  });
}

void DatumPlaneProxy::SetCurveInView(const clr::Ref<DatumPlaneProxy>& self, DatumExtentTypeProxy extentMode,
                                     const clr::Ref<ViewProxy>& view, const clr::Ref<CurveProxy>& curve) {
  auto frame = enter<kClass, "SetCurveInView">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    const GCurve* const nativeCurve = in<const GCurve*>(frame, curve, "curve");
    checked(proxy.getNativeObjectAsDatumPlane())
        ->setCurveInView(static_cast<DatumExtentType::Enum>(extentMode), nativeView, nativeCurve);
  });
}

bool DatumPlaneProxy::IsCurveValidInView(const clr::Ref<DatumPlaneProxy>& self,
                                         DatumExtentTypeProxy extentMode, const clr::Ref<ViewProxy>& view,
                                         const clr::Ref<CurveProxy>& curve) {
  auto frame = enter<kClass, "IsCurveValidInView">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    const GCurve* const nativeCurve = in<const GCurve*>(frame, curve, "curve");
    return checked(proxy.getNativeObjectAsDatumPlane())
        ->isCurveValidInView(static_cast<DatumExtentType::Enum>(extentMode), nativeView, nativeCurve);
  });
}

clr::Ref<clr::ISet<ElementIdProxy>> DatumPlaneProxy::GetPropagationViews(
    const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "GetPropagationViews">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return out<clr::ISet<ElementIdProxy>>(
        checked(proxy.getNativeObjectAsDatumPlane())->getPropagationViews(nativeView));
  });
}

void DatumPlaneProxy::PropagateToViews(const clr::Ref<DatumPlaneProxy>& self, const clr::Ref<ViewProxy>& view,
                                       const clr::Ref<clr::ISet<ElementIdProxy>>& parallelViews) {
  auto frame = enter<kClass, "PropagateToViews">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    const auto nativeParallelViews = in<crs_impl::Set<ElementId>>(frame, parallelViews, "parallelViews");
    checked(proxy.getNativeObjectAsDatumPlane())->propagateToViews(nativeView, nativeParallelViews);
  });
}

bool DatumPlaneProxy::IsLeaderValid(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                    const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& leader) {
  auto frame = enter<kClass, "IsLeaderValid">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    Leader* const nativeLeader = in<Leader*>(frame, leader, "leader");
    return checked(proxy.getNativeObjectAsDatumPlane())
        ->isLeaderValidForAPI(static_cast<DatumEnds::Enum>(datumEnd), nativeView, nativeLeader);
  });
}

clr::Ref<LeaderProxy> DatumPlaneProxy::GetLeader(const clr::Ref<DatumPlaneProxy>& self,
                                                 DatumEndsProxy datumEnd, const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "GetLeader">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return out<LeaderProxy>(checked(proxy.getNativeObjectAsDatumPlane())
                                ->getLeaderForAPI(static_cast<DatumEnds::Enum>(datumEnd), nativeView));
  });
}

void DatumPlaneProxy::SetLeader(const clr::Ref<DatumPlaneProxy>& self, DatumEndsProxy datumEnd,
                                const clr::Ref<ViewProxy>& view, const clr::Ref<LeaderProxy>& pLeader) {
  auto frame = enter<kClass, "SetLeader">(self);
  frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    Leader* const nativeLeader = in<Leader*>(frame, pLeader, "pLeader");
    checked(proxy.getNativeObjectAsDatumPlane())
        ->setLeaderForAPI(static_cast<DatumEnds::Enum>(datumEnd), nativeView, nativeLeader);
  });
}

clr::Ref<LeaderProxy> DatumPlaneProxy::AddLeader(const clr::Ref<DatumPlaneProxy>& self,
                                                 DatumEndsProxy datumEnd, const clr::Ref<ViewProxy>& view) {
  auto frame = enter<kClass, "AddLeader">(self);
  return frame.run([&](DatumPlaneProxy& proxy) {
    DBView* const nativeView = in<DBView*>(frame, view, "view");
    return out<LeaderProxy>(checked(proxy.getNativeObjectAsDatumPlane())
                                ->addLeaderForAPI(static_cast<DatumEnds::Enum>(datumEnd), nativeView));
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
