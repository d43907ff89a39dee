#include "gensrc/elements/APIGridChainProxy.h"

#include <clr/List.h>

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "runtime/CallFrame.h"
#include "runtime/CollectionConversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

using corebrix::convertArg;

clr::Ref<clr::String> MultiSegmentGridProxy::get_Text(const clr::Ref<MultiSegmentGridProxy>& self) {
  auto frame = corebrix::enter<kClass, "Text::get">(self);
  return frame.run([&](MultiSegmentGridProxy& proxy) {
    const AString text = proxy.getNativeObjectAsGridChain()->getText();
    frame.keepAlive(self);
    clr::Ref<clr::String> result;
    InternalAPITypeConverter::NativeToManaged(text, result);
    return result;
  });
}

void MultiSegmentGridProxy::set_Text(const clr::Ref<MultiSegmentGridProxy>& self,
                                     const clr::Ref<clr::String>& text) {
  auto frame = corebrix::enter<kClass, "Text::set">(self);
  frame.run([&](MultiSegmentGridProxy& proxy) {
    AString nativeText;
    convertArg(text, &nativeText, frame.arg("text"));
    proxy.getNativeObjectAsGridChain()->setText(nativeText);
    frame.keepAlive(self);
  });
}

clr::Ref<ElementIdProxy> MultiSegmentGridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                       const clr::Ref<ElementIdProxy>& typeId,
                                                       const clr::Ref<CurveLoopProxy>& curveLoop,
                                                       const clr::Ref<ElementIdProxy>& sketchPlaneId) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    ElementId nativeTypeId;
    convertArg(typeId, &nativeTypeId, frame.arg("typeId"));
    CurveLoop* nativeCurveLoop = nullptr;
    convertArg(curveLoop, &nativeCurveLoop, frame.arg("curveLoop"));
    ElementId nativeSketchPlaneId;
    convertArg(sketchPlaneId, &nativeSketchPlaneId, frame.arg("sketchPlaneId"));
    const ElementId id =
        GridChain::create(nativeDocument, nativeTypeId, nativeCurveLoop, nativeSketchPlaneId);
    frame.keepAlive(document, curveLoop);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

clr::Ref<ElementIdProxy> MultiSegmentGridProxy::GetMultiSegementGridId(const clr::Ref<GridProxy>& grid) {
  auto frame = corebrix::enterStatic<kClass, "GetMultiSegementGridId">();
  return frame.run([&] {
    Grid* nativeGrid = nullptr;
    convertArg(grid, &nativeGrid, frame.arg("grid"));
    const ElementId id = GridChain::getMultiSegementGridId(nativeGrid);
    frame.keepAlive(grid);
    clr::Ref<ElementIdProxy> result;
    InternalAPITypeConverter::NativeToManaged(id, result);
    return result;
  });
}

bool MultiSegmentGridProxy::AreGridsInSameMultiSegmentGrid(const clr::Ref<GridProxy>& grid1,
                                                           const clr::Ref<GridProxy>& grid2) {
  auto frame = corebrix::enterStatic<kClass, "AreGridsInSameMultiSegmentGrid">();
  return frame.run([&] {
    Grid* nativeGrid1 = nullptr;
    convertArg(grid1, &nativeGrid1, frame.arg("grid1"));
    Grid* nativeGrid2 = nullptr;
    convertArg(grid2, &nativeGrid2, frame.arg("grid2"));
    const bool same = GridChain::areGridsInSameMultiSegmentGrid(nativeGrid1, nativeGrid2);
    frame.keepAlive(grid1, grid2);
    return same;
  });
}

bool MultiSegmentGridProxy::IsValidSketchPlaneId(const clr::Ref<DocumentProxy>& document,
                                                 const clr::Ref<ElementIdProxy>& elemId) {
  auto frame = corebrix::enterStatic<kClass, "IsValidSketchPlaneId">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    ElementId nativeElemId;
    convertArg(elemId, &nativeElemId, frame.arg("elemId"));
    const bool valid = GridChain::isValidSketchPlaneId(nativeDocument, nativeElemId);
    frame.keepAlive(document);
    return valid;
  });
}

bool MultiSegmentGridProxy::IsValidCurveLoop(const clr::Ref<CurveLoopProxy>& curveLoop) {
  auto frame = corebrix::enterStatic<kClass, "IsValidCurveLoop">();
  return frame.run([&] {
    CurveLoop* nativeCurveLoop = nullptr;
    convertArg(curveLoop, &nativeCurveLoop, frame.arg("curveLoop"));
    const bool valid = GridChain::isValidCurveLoop(nativeCurveLoop);
    frame.keepAlive(curveLoop);
    return valid;
  });
}

clr::Ref<clr::ICollection<ElementIdProxy>> MultiSegmentGridProxy::GetGridIds(
    const clr::Ref<MultiSegmentGridProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetGridIds">(self);
  return frame.run([&](MultiSegmentGridProxy& proxy) {
    const crs_impl::Set<ElementId> ids = proxy.getNativeObjectAsGridChain()->getGridIds();
    frame.keepAlive(self);
    clr::Ref<clr::ICollection<ElementIdProxy>> result;
    InternalAPITypeConverter::NativeToManaged(ids, result);
    return result;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
