#include "gensrc/elements/APIGridChainProxy.h"

#include <clr/List.h>

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<clr::String> MultiSegmentGridProxy::get_Text(const clr::Ref<MultiSegmentGridProxy>& self) {
  auto frame = enter<kClass, "Text::get">(self);
  return frame.run([&](MultiSegmentGridProxy& proxy) {
    return out<clr::String>(checked(proxy.getNativeObjectAsGridChain())->getText());
  });
}

void MultiSegmentGridProxy::set_Text(const clr::Ref<MultiSegmentGridProxy>& self,
                                     const clr::Ref<clr::String>& text) {
  auto frame = enter<kClass, "Text::set">(self);
  frame.run([&](MultiSegmentGridProxy& proxy) {
    const AString nativeText = in<AString>(frame, text, "text");
    checked(proxy.getNativeObjectAsGridChain())->setText(nativeText);
  });
}

clr::Ref<ElementIdProxy> MultiSegmentGridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                       const clr::Ref<ElementIdProxy>& typeId,
                                                       const clr::Ref<CurveLoopProxy>& curveLoop,
                                                       const clr::Ref<ElementIdProxy>& sketchPlaneId) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    // Conversions run in parameter order, so when several arguments are bad the first of them is
    // the one that fails, and GridChain::create is not reached.
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const ElementId nativeTypeId = in<ElementId>(frame, typeId, "typeId");
    CurveLoop* const nativeCurveLoop = in<CurveLoop*>(frame, curveLoop, "curveLoop");
    const ElementId nativeSketchPlaneId = in<ElementId>(frame, sketchPlaneId, "sketchPlaneId");
    // The caller gets an element id here, not a proxy over the element as GridProxy::Create
    // returns.
    return out<ElementIdProxy>(
        GridChain::create(nativeDocument, nativeTypeId, nativeCurveLoop, nativeSketchPlaneId));
  });
}

clr::Ref<ElementIdProxy> MultiSegmentGridProxy::GetMultiSegementGridId(const clr::Ref<GridProxy>& grid) {
  auto frame = enterStatic<kClass, "GetMultiSegementGridId">();
  return frame.run([&] {
    Grid* const nativeGrid = in<Grid*>(frame, grid, "grid");
    return out<ElementIdProxy>(GridChain::getMultiSegementGridId(nativeGrid));
  });
}

bool MultiSegmentGridProxy::AreGridsInSameMultiSegmentGrid(const clr::Ref<GridProxy>& grid1,
                                                           const clr::Ref<GridProxy>& grid2) {
  auto frame = enterStatic<kClass, "AreGridsInSameMultiSegmentGrid">();
  return frame.run([&] {
    Grid* const nativeGrid1 = in<Grid*>(frame, grid1, "grid1");
    Grid* const nativeGrid2 = in<Grid*>(frame, grid2, "grid2");
    // The native bool is returned as it is, with no out<> step, because it needs no conversion.
    return GridChain::areGridsInSameMultiSegmentGrid(nativeGrid1, nativeGrid2);
  });
}

// Create does not call this test, so a caller who wants the answer beforehand has to ask for it
// here.
bool MultiSegmentGridProxy::IsValidSketchPlaneId(const clr::Ref<DocumentProxy>& document,
                                                 const clr::Ref<ElementIdProxy>& elemId) {
  auto frame = enterStatic<kClass, "IsValidSketchPlaneId">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const ElementId nativeElemId = in<ElementId>(frame, elemId, "elemId");
    return GridChain::isValidSketchPlaneId(nativeDocument, nativeElemId);
  });
}

bool MultiSegmentGridProxy::IsValidCurveLoop(const clr::Ref<CurveLoopProxy>& curveLoop) {
  auto frame = enterStatic<kClass, "IsValidCurveLoop">();
  return frame.run([&] {
    CurveLoop* const nativeCurveLoop = in<CurveLoop*>(frame, curveLoop, "curveLoop");
    return GridChain::isValidCurveLoop(nativeCurveLoop);
  });
}

clr::Ref<clr::ICollection<ElementIdProxy>> MultiSegmentGridProxy::GetGridIds(
    const clr::Ref<MultiSegmentGridProxy>& self) {
  auto frame = enter<kClass, "GetGridIds">(self);
  return frame.run([&](MultiSegmentGridProxy& proxy) {
    return out<clr::ICollection<ElementIdProxy>>(checked(proxy.getNativeObjectAsGridChain())->getGridIds());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
