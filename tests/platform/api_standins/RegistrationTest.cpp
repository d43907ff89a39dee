// The sibling libraries' creators are in the runtime map once they are loaded: native objects
// that cross through the map get the proxy of their most specific class.

#include "runtime/InternalAPITypeMap.h"

#include <basekitapi/ElementIdProxy.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementTypeProxy.h>
#include <dbapi/ViewProxy.h>
#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/SolidProxy.h>
#include <scancloudapi/PointCloudFilterProxy.h>

#include <clr/GC.h>
#include <corebrixdb/ApiSupport.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DBView.h>
#include <zarpodb/ElementType.h>

#include <gtest/gtest.h>

#include "support/TestKit.h"

#include <memory>
#include <typeinfo>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;

// The lookup starts from the static type T and the object itself, and the creator it returns is
// then called with the same pointer. T therefore fixes the base class under which an object enters
// the map: wrap<GNode>(&edge) asks as a GNode, and the map has to find the edge's own class.
template <class T>
Ref<clr::Object> wrap(T* object, bool owned = false) {
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator<T>(object)(object, owned);
}

TEST(GeometryRegistration, LineThroughGNodeBecomesLineProxy) {
  GLine line(XYZ(0, 0, 0), XYZ(3, 0, 0));
  // The pointer's static type is GNode, so T is deduced as GNode and only the object itself can
  // tell that it is a line.
  GNode* node = &line;
  Ref<clr::Object> proxy = wrap(node);
  ASSERT_TRUE(proxy.is<LineProxy>());
  EXPECT_EQ(proxy.as<LineProxy>()->getNativeObjectAsConstGLine(), &line);
}

TEST(GeometryRegistration, EachGeometryClassGetsItsProxy) {
  GArc arc;
  GEllipse ellipse;
  GHermiteSpline spline;
  GBRep solid;
  GEdge edge;
  GNode node;
  Plane plane;
  CurveLoop loop;
  EXPECT_EQ(testkit::typeOf(*wrap<GCurve>(&arc)), typeid(ArcProxy));
  // An ellipse and a spline come out as the general CurveProxy, while the arc above gets a proxy
  // of its own. The exact typeid is compared because a test with is<> could also accept a derived
  // proxy.
  EXPECT_EQ(testkit::typeOf(*wrap<GNode>(&ellipse)), typeid(CurveProxy));
  EXPECT_EQ(testkit::typeOf(*wrap<GCurve>(&spline)), typeid(CurveProxy));
  EXPECT_EQ(testkit::typeOf(*wrap<GNode>(&solid)), typeid(SolidProxy));
  EXPECT_EQ(testkit::typeOf(*wrap<GNode>(&edge)), typeid(EdgeProxy));
  EXPECT_EQ(testkit::typeOf(*wrap<GNode>(&node)), typeid(GeometryObjectProxy));
  // Plane and CurveLoop are looked up by their own types here, not through GNode or GCurve.
  EXPECT_EQ(testkit::typeOf(*wrap(&plane)), typeid(PlaneProxy));
  EXPECT_EQ(testkit::typeOf(*wrap(&loop)), typeid(CurveLoopProxy));
}

TEST(GeometryRegistration, OwnedCreationReleasesTheObjectOnce) {
  // The count is compared with this starting value, so nodes alive elsewhere do not disturb the
  // test.
  const int32_t before = GNode::liveCount();
  GNode* node = new GLine(XYZ(), XYZ(1, 1, 1));
  // The returned reference dies at the end of this statement, and the wait that follows lets the
  // finalizer run before the count is read.
  wrap(node, true);  // dropped undisposed: the finalizer releases it
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GNode::liveCount(), before);

  Ref<clr::Object> proxy = wrap<GNode>(new GArc(), true);
  // Dispose releases the arc at once, so the count is back while the proxy reference is still held
  // and no wait is needed.
  proxy.as<ArcProxy>()->Dispose();
  EXPECT_EQ(GNode::liveCount(), before);
}

TEST(DatabaseRegistration, ElementsViewsAndDocumentsGetTheirBaseProxies) {
  ADocument document(AString("Project"));
  // The document creates the view, the type and the viewport, and they are wrapped without
  // ownership.
  DBView* view = document.create<DBView>(AString("Level 1"));
  ElementType* type = document.create<ElementType>();
  Viewport* viewport = document.create<Viewport>(ElementId(1), ElementId(2));
  Element* asElement = view;
  EXPECT_EQ(testkit::typeOf(*wrap(asElement)), typeid(ViewProxy));
  EXPECT_EQ(testkit::typeOf(*wrap<Element>(type)), typeid(ElementTypeProxy));
  // No creator of its own: the element's answers.
  EXPECT_EQ(testkit::typeOf(*wrap<Element>(viewport)), typeid(ElementProxy));
  Ref<clr::Object> documentProxy = wrap(&document);
  ASSERT_TRUE(documentProxy.is<DocumentProxy>());
  EXPECT_EQ(documentProxy.as<DocumentProxy>()->getNativeObjectAsADocument(), &document);
}

TEST(DatabaseRegistration, OwnedFlagNeverDeletesADocument) {
  // The unique_ptr keeps ownership although the proxy is created with owned set. Were the proxy to
  // delete the document, the title would be read from freed memory and the unique_ptr would delete
  // it a second time.
  auto document = std::make_unique<ADocument>(AString("Project"));
  wrap(document.get(), true);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(document->getTitle(), AString("Project"));
}

TEST(ScanCloudRegistration, PointCloudFilterGetsItsProxy) {
  PointCloudFilter filter(XYZ(0, 0, 0), XYZ(1, 1, 1));
  Ref<clr::Object> proxy = wrap(&filter);
  ASSERT_TRUE(proxy.is<PointCloudFilterProxy>());
  EXPECT_EQ(proxy.as<PointCloudFilterProxy>()->getNativeObjectAsPointCloudFilter(), &filter);
}

TEST(DocumentProxy, AccessorsReachTheDocumentUntilDisposed) {
  ADocument document(AString("Project"));
  const auto proxy = clr::gcnew<DocumentProxy>(&document);
  EXPECT_EQ(proxy->getNativeObjectAsADocument(), &document);
  EXPECT_EQ(proxy->getADocument(), &document);
  // The access object is reached through the proxy but refers to the same document. A second call
  // has to return the same pointer, so callers may compare or keep it while the proxy is
  // undisposed.
  ControlledConstDocAccess* access = proxy->getNativeObjectAsControlledConstDocAccess();
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(&access->getDocument(), &document);
  EXPECT_EQ(proxy->getNativeObjectAsControlledConstDocAccess(), access);
  // After Dispose both accessors throw instead of returning null, while the document, which lives
  // on the stack, stays usable.
  proxy->Dispose();
  EXPECT_THROW(proxy->getNativeObjectAsADocument(), InvalidObjectExceptionProxy);
  EXPECT_THROW(proxy->getNativeObjectAsControlledConstDocAccess(), InvalidObjectExceptionProxy);
  EXPECT_EQ(document.getTitle(), AString("Project"));
}

}  // namespace
