#include "gensrc/elements/APIGridProxy.h"

#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIGArcProxyTypeConverter.h"
#include "inc/APIGLineProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "inc/APIOutlineProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<GridProxy> GridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                      const clr::Ref<LineProxy>& line) {
  // Both Create overloads enter under the same name, so the frame's member name alone does not
  // tell the line form from the arc form.
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const GLine* const nativeLine = in<const GLine*>(frame, line, "line");
    return out<GridProxy>(Grid::create(nativeDocument, nativeLine));
  });
}

clr::Ref<GridProxy> GridProxy::Create(const clr::Ref<DocumentProxy>& document,
                                      const clr::Ref<ArcProxy>& arc) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // The pointer type chosen here selects the native overload: const GArc* leads to the arc form
    // of Grid::create, const GLine* to the line form.
    const GArc* const nativeArc = in<const GArc*>(frame, arc, "arc");
    return out<GridProxy>(Grid::create(nativeDocument, nativeArc));
  });
}

void GridProxy::SetVerticalExtents(const clr::Ref<GridProxy>& self, double bottom, double top) {
  auto frame = enter<kClass, "SetVerticalExtents">(self);
  frame.run([&](GridProxy& proxy) {
    checked(proxy.getNativeObjectAsGrid())->setVerticalExtentsForAPI(bottom, top);
  });
}

// The outline comes by value; its proxy owns a copy.
clr::Ref<OutlineProxy> GridProxy::GetExtents(const clr::Ref<GridProxy>& self) {
  auto frame = enter<kClass, "GetExtents">(self);
  return frame.run([&](GridProxy& proxy) {
    const Outline extents = checked(proxy.getNativeObjectAsGrid())->getExtentsForAPI();
    return out<OutlineProxy>(&extents);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
