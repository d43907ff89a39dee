#include "gensrc/elements/APIGridProxy.h"

#include "gensrc/elements/ArgConversion.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIGArcProxyTypeConverter.h"
#include "inc/APIGLineProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "inc/APIOutlineProxyTypeConverter.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

using corebrix::convertArg;

bool GridProxy::get_IsCurved(const clr::Ref<GridProxy>& self) {
  auto frame = corebrix::enter<kClass, "IsCurved::get">(self);
  return frame.run([&](GridProxy& proxy) {
    const bool curved = proxy.getNativeObjectAsGrid()->getIsCurved();
    frame.keepAlive(self);
    return curved;
  });
}

clr::Ref<GridProxy> GridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                      const clr::Ref<LineProxy>& line) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    const GLine* nativeLine = nullptr;
    convertArg(line, &nativeLine, frame.arg("line"));
    Grid* grid = Grid::create(nativeDocument, nativeLine);
    frame.keepAlive(document, line);
    clr::Ref<GridProxy> result;
    InternalAPITypeConverter::NativeToManaged(grid, result);
    return result;
  });
}

clr::Ref<GridProxy> GridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                      const clr::Ref<ArcProxy>& arc) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    convertArg(document, &nativeDocument, frame.arg("document"));
    const GArc* nativeArc = nullptr;
    convertArg(arc, &nativeArc, frame.arg("arc"));
    Grid* grid = Grid::create(nativeDocument, nativeArc);
    frame.keepAlive(document, arc);
    clr::Ref<GridProxy> result;
    InternalAPITypeConverter::NativeToManaged(grid, result);
    return result;
  });
}

void GridProxy::SetVerticalExtents(const clr::Ref<GridProxy>& self, double bottom, double top) {
  auto frame = corebrix::enter<kClass, "SetVerticalExtents">(self);
  frame.run([&](GridProxy& proxy) {
    (void)frame.valueArg("bottom");
    (void)frame.valueArg("top");
    proxy.getNativeObjectAsGrid()->setVerticalExtentsForAPI(bottom, top);
    frame.keepAlive(self);
  });
}

clr::Ref<OutlineProxy> GridProxy::GetExtents(const clr::Ref<GridProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetExtents">(self);
  return frame.run([&](GridProxy& proxy) {
    const Outline extents = proxy.getNativeObjectAsGrid()->getExtentsForAPI();
    frame.keepAlive(self);
    clr::Ref<OutlineProxy> result;
    InternalAPITypeConverter::NativeToManaged(&extents, result);
    return result;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
