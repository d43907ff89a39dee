// A short tour of the proxy layer: an application with one document, levels, grids and a
// reference plane made and read through their proxies, a leader added and edited, a native
// failure arriving as an exception proxy, the two ways an owned native object is released, an
// element moved and copied with a connector's shape and sizes, curve elements and a reference
// point placed on a plane, and a blend's sketch edited in a scope with its boundary checked.
// Each section prints what it shows.

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/UVProxy.h>
#include <clr/GC.h>
#include <clr/Object.h>
#include <clr/List.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/ReferencePoints.h>
#include <corebrixdb/Views.h>
#include <foundation/ExceptionProxy.h>
#include <geomkit/Geometry.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "Source/APILocationPointImpl.h"
#include "Source/APILocationPointProxy.h"
#include "Source/APIReferencePointProxy.h"
#include "gensrc/elements/APIBlendElemProxy.h"
#include "gensrc/elements/APIBoundaryValidationProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "gensrc/elements/APIElementTransformUtilsProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APISketchEditScopeProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <iomanip>
#include <sstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ExceptionProxy;

void heading(std::string_view title) {
  std::cout << "\n== " << title << " ==\n";
}

// Formats in a stream of its own, so the two fixed decimals do not stick to std::cout: (3, 2, 0)
// becomes "(3.00, 2.00, 0.00)".
std::string text(const Ref<XYZProxy>& p) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << "(" << XYZProxy::get_X(p) << ", " << XYZProxy::get_Y(p) << ", "
      << XYZProxy::get_Z(p) << ")";
  return out.str();
}

// __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. When it fails,
// status is not 0 and the mangled name is returned instead. Either way the std::string copies the
// characters before the buffer is freed.
std::string className(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 ? name.get() : type.name();
}

// A proxy's run-time class: typeid of the object, not of the call that reaches it.
std::string className(const clr::Object& object) {
  return className(typeid(object));
}

// What the tour keeps between its sections.
struct Tour {
  // Declared first and so destroyed last: if a section throws and main returns early, the handles
  // below are released before the application goes.
  std::unique_ptr<ZarpoApplication> app;
  // A raw pointer that nothing in the tour deletes; finish clears it before the application is
  // closed.
  ADocument* doc = nullptr;
  Ref<DocumentProxy> document;
  Ref<ViewProxy> plan;
  Ref<LevelProxy> ground;
  Ref<GridProxy> gridA;
  Ref<ReferencePlaneProxy> centreLine;
};

// Has to run before the other sections, which rely on the app, doc, document and plan it fills in.
void startApplication(Tour& t) {
  heading("An application and a document");
  t.app = ZarpoApplication::create();
  t.doc = t.app->newDocument(AString(L"Tour"));
  DBViewPlan* plan = t.doc->create<DBViewPlan>(AString(L"Level 0 plan"));
  // Native objects come back as proxies through their converters, as member results do.
  InternalAPITypeConverter::NativeToManaged(t.doc, t.document);
  // The handle is declared as the general ViewProxy; the class name printed below is that of the
  // object the converter really put in it.
  InternalAPITypeConverter::NativeToManaged(static_cast<DBView*>(plan), t.plan);
  std::cout << "  started the application and opened the document \"Tour\" with one plan view\n";
  std::cout << "  the plan view came back as a " << className(*t.plan) << "\n";
}

void levels(Tour& t) {
  heading("Levels");
  // Kept in the tour because nativeFailure reads this level and curvesAndPoints places a point on
  // its plane. The second level's handle is local and ends with this section, while the level
  // stays in the document.
  t.ground = LevelProxy::Create(t.document, 0.0);
  Ref<LevelProxy> first = LevelProxy::Create(t.document, 4.0);
  std::cout << "  LevelProxy::Create made two levels; the document owns them, the proxies borrow them\n";
  for (const auto& level : {t.ground, first}) {
    // The native name is a wide string, so it goes through a managed string to reach std::cout as
    // UTF-8.
    std::cout << "  " << clr::String::FromWide(level->getNativeObjectAsLevel()->getName().astr())->ToUtf8()
              << ": elevation " << LevelProxy::get_Elevation(level) << ", project elevation "
              << LevelProxy::get_ProjectElevation(level) << "\n";
  }
  LevelProxy::set_Elevation(first, 4.5);
  std::cout << "  after set_Elevation(4.5) the upper level reads " << LevelProxy::get_Elevation(first)
            << "\n";
}

void grids(Tour& t) {
  heading("Grids");
  // The line proxy owns its native line; Grid::create copies it.
  Ref<LineProxy> line = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(20, 0, 0)), true);
  // Kept for leaders and hospice, which add and fetch a leader on this grid.
  t.gridA = GridProxy::Create(t.document, line);
  // Frees the native line at once. The grid is still read on the next statement, which works only
  // because it holds its own copy.
  line->Dispose();
  // std::boolalpha stays set on std::cout, so bools printed by later sections also read true or
  // false.
  std::cout << "  GridProxy::Create made a grid along (0, 0, 0) to (20, 0, 0); it is curved: "
            << std::boolalpha << GridProxy::get_IsCurved(t.gridA) << "\n";
}

void referencePlane(Tour& t) {
  heading("A reference plane");
  // No proxy member creates reference planes: this one is made natively and wrapped the way a
  // converter wraps a native result, through the runtime map.
  RefPlane* native = t.doc->create<RefPlane>(XYZ(10, -5, 0), XYZ(10, 5, 0));
  // The handle is an output argument: centreLine is null until this call fills it, and the reads
  // below depend on it. The wrapping is a borrowing one, so the plane stays with the document.
  corebrix::BorrowedThroughMap<RefPlane, ReferencePlaneProxy>::NativeToManaged(native, t.centreLine);
  std::cout << "  no proxy creates a reference plane, so the tour made one natively and wrapped it\n";
  std::cout << "  through the runtime map: a " << className(*t.centreLine) << "\n";
  std::cout << "  bubble end " << text(ReferencePlaneProxy::get_BubbleEnd(t.centreLine)) << ", free end "
            << text(ReferencePlaneProxy::get_FreeEnd(t.centreLine)) << "\n";
  std::cout << "  direction " << text(ReferencePlaneProxy::get_Direction(t.centreLine)) << ", normal "
            << text(ReferencePlaneProxy::get_Normal(t.centreLine)) << "\n";
  ReferencePlaneProxy::Flip(t.centreLine);
  std::cout << "  after Flip() the normal is " << text(ReferencePlaneProxy::get_Normal(t.centreLine)) << "\n";
}

void leaders(Tour& t) {
  heading("A leader, owned by its proxy");
  // liveCount covers leaders made anywhere in the process, so the later figures subtract this
  // starting value and show only what this section adds: 2 while both the grid's leader and the
  // proxy's copy exist, then 1 after Dispose().
  const int32_t before = Leader::liveCount();
  // The leader is identified by the datum, its end and the view. SetLeader below and GetLeader in
  // hospice pass the same three to reach the same one.
  Ref<LeaderProxy> leader = DatumPlaneProxy::AddLeader(t.gridA, DatumEndsProxy::End0, t.plan);
  std::cout << "  AddLeader gave the grid a leader at its start in the plan view; the proxy owns a copy\n";
  std::cout << "  anchor " << text(LeaderProxy::get_Anchor(leader)) << ", elbow "
            << text(LeaderProxy::get_Elbow(leader)) << ", end " << text(LeaderProxy::get_End(leader)) << "\n";
  // Edits only the copy the proxy owns; the grid's leader keeps its old end until SetLeader hands
  // the change over.
  LeaderProxy::set_End(leader, clr::gcnew<XYZProxy>(3.0, 2.0, 0.0));
  std::cout << "  after set_End the end reads " << text(LeaderProxy::get_End(leader)) << "\n";
  DatumPlaneProxy::SetLeader(t.gridA, DatumEndsProxy::End0, t.plan, leader);
  std::cout << "  SetLeader lent it back to the grid, which now keeps that end point\n";

  std::cout << "  native leaders alive: " << Leader::liveCount() - before
            << " (the grid's own and the proxy's copy)\n";
  // Still valid after SetLeader, because the leader was only lent and ownership never left the
  // proxy.
  leader->Dispose();
  std::cout << "  Dispose() freed the proxy's copy at once; leaders alive: " << Leader::liveCount() - before
            << "\n";
  // A disposed proxy no longer has a native leader to read, so the getter throws. Catching it here
  // lets the tour go on to the next section instead of ending in main's handler.
  try {
    LeaderProxy::get_End(leader);
  } catch (const ExceptionProxy& e) {
    std::cout << "  reading it afterwards fails: " << e.get_Message()->ToUtf8() << "\n";
  }
}

void nativeFailure(Tour& t) {
  heading("A native failure arrives as an exception proxy");
  // The fault is armed by the native function's name and fires once, so the very next read of an
  // elevation must be the one inside the try block; any earlier read would use it up.
  FaultInjector::armApplicationException("Level::getRelativeElevation", L"The level is being regenerated.");
  std::cout << "  the native Level::getRelativeElevation is made to throw an ApplicationException once\n";
  try {
    LevelProxy::get_Elevation(t.ground);
  } catch (const ExceptionProxy& e) {
    // The exception is caught by reference, so typeid names the class actually thrown rather than
    // ExceptionProxy.
    std::cout << "  caught " << className(typeid(e)) << ", carrying the native throw site (here, where the\n"
              << "  fault was armed):\n";
    std::cout << "    message:  " << e.get_Message()->ToUtf8() << "\n";
    std::cout << "    file:     " << e.get_FunctionId()->get_File()->ToUtf8() << "\n";
    std::cout << "    line:     " << e.get_FunctionId()->get_Line() << "\n";
    std::cout << "    function: " << e.get_FunctionId()->get_Function()->ToUtf8() << "\n";
  }
  try {
    // An empty handle stands in for a null argument. Only ArgumentNullExceptionProxy is handled
    // here; any other exception would pass on to main.
    LevelProxy::get_Elevation(Ref<LevelProxy>());
  } catch (const Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy& e) {
    std::cout << "  a null handle is reported by the member itself: " << className(typeid(e)) << " naming \""
              << e.get_ArgName()->ToUtf8() << "\",\n    from " << e.get_FunctionId()->get_Function()->ToUtf8()
              << "\n";
  }
}

void hospice(Tour& t) {
  heading("An owned object left to the finalizer");
  // The hospice belongs to the application, so this reference is good only while t.app is alive.
  DiscardedObjectsHospice& hospice = t.app->getDiscardedObjectsHospice();
  {
    // The inner block matters: copy, the only handle to this proxy, ends at its closing brace, so
    // the proxy is unreachable before the wait below. Were it still in scope, nothing would be
    // finalized and the hospice would stay empty.
    Ref<LeaderProxy> copy = DatumPlaneProxy::GetLeader(t.gridA, DatumEndsProxy::End0, t.plan);
    std::cout << "  GetLeader handed out another copy, end " << text(LeaderProxy::get_End(copy)) << "\n";
    std::cout << "  its last handle goes away without Dispose()\n";
  }
  // Finalizers run on a thread of their own; without this wait the entry count below could be read
  // before the leader had arrived.
  clr::GC::WaitForPendingFinalizers();
  std::cout << "  the finalizer thread handed its leader to the application's hospice: "
            << hospice.getLiveEntryCount() << " entry waiting\n";
  // The finalizer only hands the leader over. It is destroyed here, when the application asks for
  // it, and the result is the number destroyed.
  const int32_t destroyed = hospice.destroyDiscardedObjects();
  std::cout << "  the application drained the hospice: " << destroyed << " destroyed, "
            << hospice.getLiveEntryCount() << " left\n";
}

// The point of a connector's location is its origin; the inherited setter moves it.
class ConnectorPoint : public LocationPointImpl {
 public:
  // This parameter list has to match the one given to RegisterConstructor in movingAndConnectors.
  explicit ConnectorPoint(const Ref<LocationProxy>& location) : LocationPointImpl(location) {}
  // Reads the connector's origin on each call and returns a new proxy, so the point is current
  // after a move. The downcast is unchecked: this class fits only a location whose element is a
  // ConnectorElem.
  Ref<XYZProxy> get_Point() override {
    const auto* connector = static_cast<const ConnectorElem*>(get_Location()->getElement());
    return clr::gcnew<XYZProxy>(connector->getCoordinateSystem().getOrigin());
  }
};

void movingAndConnectors(Tour& t) {
  heading("Moving, copying and connectors");
  auto* form = t.doc->create<ExtrusionElem>();
  // The true makes the proxy the owner of the new Pick, as with the line in grids.
  auto face = clr::gcnew<ReferenceProxy>(new Pick(form->getId(), 0), true);
  Ref<ConnectorElementProxy> duct = ConnectorElementProxy::CreateDuctConnector(
      t.document, Mechanical::DuctSystemTypeProxy::SupplyAir, ConnectorProfileTypeProxy::Rectangular, face);
  std::cout << "  a rectangular duct connector on a form: domain " << static_cast<int>(ConnectorElementProxy::get_Domain(duct))
            << ", shape " << static_cast<int>(ConnectorElementProxy::get_Shape(duct)) << ", width "
            << ConnectorElementProxy::get_Width(duct) << ", height " << ConnectorElementProxy::get_Height(duct)
            << ", radius " << ConnectorElementProxy::get_Radius(duct) << "\n";

  // Must come before the location is made: LocationPointProxy is given only the type, and the
  // registered constructor is what allows a ConnectorPoint to be built from a location handle.
  clr::Type::RegisterConstructor<ConnectorPoint, Ref<LocationProxy>>();
  auto location = clr::gcnew<LocationPointProxy>(duct, clr::typeOf<ConnectorPoint>());
  // The getter reads the connector's own origin, so after this both the location's point and
  // get_Origin should show (2.00, 1.00, 0.00).
  LocationPointProxy::set_Point(location, clr::gcnew<XYZProxy>(2.0, 1.0, 0.0));
  std::cout << "  moved through its point location to " << text(LocationPointProxy::get_Point(location))
            << "; the origin reads " << text(ConnectorElementProxy::get_Origin(duct)) << "\n";

  auto ids = clr::gcnew<clr::List<ElementIdProxy>>();
  ids->Add(ElementProxy::get_Id(duct));
  // The vector is an offset from the source, not a target position: the connector now at (2, 1, 0)
  // gives a copy at (2, 1, 3).
  auto copies = ElementTransformUtilsProxy::CopyElements(t.document, ids, clr::gcnew<XYZProxy>(0.0, 0.0, 3.0));
  // One id went in, so item 0 is the copy. Its id is turned back into a native element id and
  // looked up in the document; the downcast holds because the copy of a connector is a connector.
  auto copy = clr::gcnew<ConnectorElementProxy>(static_cast<ConnectorElem*>(
      t.doc->getElement(ElementId(ElementIdProxy::get_Value(copies.as<clr::List<ElementIdProxy>>()->get_Item(0))))));
  std::cout << "  ElementTransformUtilsProxy::CopyElements made " << copies->get_Count() << " copy at "
            << text(ConnectorElementProxy::get_Origin(copy)) << ", width " << ConnectorElementProxy::get_Width(copy)
            << "\n";
}

void curvesAndPoints(Tour& t) {
  heading("Curve elements and a reference point");
  // One native class for every curve element; each crossing picks the proxy class it belongs to.
  CurveElem* line = t.doc->create<CurveElem>(CurveElementType::ModelCurve,
                                             std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(8, 0, 0)));
  CurveElem* arc = t.doc->create<CurveElem>(CurveElementType::DetailCurve,
                                            std::make_unique<GArc>(XYZ(0, 0, 0), 3.0, 0.0, 1.5));
  Ref<CurveElementProxy> lineProxy;
  Ref<CurveElementProxy> arcProxy;
  // Both handles have the common type CurveElementProxy, so the choice of proxy class shows only
  // in the run-time names printed below.
  InternalAPITypeConverter::NativeToManaged(line, lineProxy);
  InternalAPITypeConverter::NativeToManaged(arc, arcProxy);
  std::cout << "  a model line comes back as " << className(*lineProxy) << "\n";
  std::cout << "  a detail arc comes back as " << className(*arcProxy) << "\n";

  // Placed on the ground level's plane, rotated by its x-vector.
  ReferencePoint* point = t.doc->create<ReferencePoint>(XYZ(2, 1, 0));
  Level* groundLevel = t.ground->getNativeObjectAsLevel();
  // getPlaneReference returns an owning holder. relinquish gives up that ownership and the true
  // passes it to the proxy; without relinquish the holder and the proxy would both free the
  // reference.
  auto planeReference = clr::gcnew<ReferenceProxy>(groundLevel->getPlaneReference().relinquish(), true);
  std::cout << "  the level's plane is a valid plane reference: " << std::boolalpha
            << PointOnPlaneProxy::IsValidPlaneReference(t.document, planeReference) << "\n";
  // The first UV, (2, 1), is the position on the plane and the second, (0, 1), the x-vector. (0,
  // 1) lies a quarter turn from (1, 0), about 1.5708 rad.
  auto onPlane = clr::gcnew<PointOnPlaneProxy>(planeReference, clr::gcnew<UVProxy>(2.0, 1.0),
                                               clr::gcnew<UVProxy>(0.0, 1.0), 0.0);
  // Works on the native document and point, not on proxies. The result is stored first, so the
  // rotation printed below is read after the placement.
  const bool placed = onPlane->apply(t.doc, point);
  // std::fixed and the precision of 4 stay set on std::cout; a section added after this one would
  // print its doubles that way too.
  std::cout << "  placed on the plane: " << placed << ", rotation " << std::fixed << std::setprecision(4)
            << point->getRotationAngle() << " rad\n";
}

void sketches(Tour& t) {
  heading("A blend's sketch, edited in a scope, and its boundary checked");
  // The family made a blend natively, drawn in a sketch on a floor plane.
  SketchPlane* floor = SketchPlane::create(t.doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
  BlendElem* blendNative = t.doc->create<BlendElem>();
  // The sketch refers to its plane and its blend by id, so both have to exist first.
  Sketch* sketch = t.doc->create<Sketch>(floor->getId(), blendNative->getId());
  Ref<ElementProxy> blend;
  InternalAPITypeConverter::NativeToManaged(static_cast<Element*>(blendNative), blend);
  // as gives a null handle when the object is not of the class asked for, so converting it to bool
  // serves as the type test.
  std::cout << "  the native blend came back as a " << className(*blend)
            << ", also a GenericFormProxy: " << std::boolalpha
            << static_cast<bool>(blend.as<GenericFormProxy>()) << "\n";

  auto scope = clr::gcnew<SketchEditScopeProxy>(t.document, clr::str("Edit the blend's sketch"));
  const auto blendId = clr::gcnew<ElementIdProxy>(blendNative->getId());
  std::cout << "  a new SketchEditScopeProxy owns its scope; the blend's sketch can be edited: "
            << SketchEditScopeProxy::IsSketchEditingSupportedForSketchBasedElement(scope, blendId) << "\n";
  // Start takes the id of the sketch itself, whereas the question above was asked with the id of
  // the blend that the sketch belongs to.
  SketchEditScopeProxy::Start(scope, clr::gcnew<ElementIdProxy>(sketch->getId()));
  std::cout << "  Start() began editing sketch " << sketch->getId().asInt64() << "\n";

  // Each line starts where the one before ended and the fourth returns to (0, 0, 0), so the loop
  // is closed. The z values are 0 throughout, which puts it in the floor plane made above.
  auto square = std::make_unique<CurveLoop>();
  square->append(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(6, 0, 0)));
  square->append(std::make_unique<GLine>(XYZ(6, 0, 0), XYZ(6, 6, 0)));
  square->append(std::make_unique<GLine>(XYZ(6, 6, 0), XYZ(0, 6, 0)));
  square->append(std::make_unique<GLine>(XYZ(0, 6, 0), XYZ(0, 0, 0)));
  // release hands the loop to the proxy, which now owns it; square is null from here on.
  auto loop = clr::gcnew<CurveLoopProxy>(square.release(), true);
  auto loops = clr::gcnew<clr::List<CurveLoopProxy>>();
  loops->Add(loop);
  std::cout << "  a square of four lines on the floor is a valid horizontal boundary: "
            << BoundaryValidationProxy::IsValidHorizontalBoundary(loops) << "; on the floor's sketch plane: "
            << BoundaryValidationProxy::IsValidBoundaryOnSketchPlane(clr::gcnew<SketchPlaneProxy>(floor),
                                                                     loops)
            << "\n";
  std::cout << "  the checks borrowed the loop; its proxy still owns it, with "
            << loop->getNativeObjectAsCurveLoop()->size() << " curves\n";
  // Done only after the last read of the native loop. The loops list still holds a handle to the
  // disposed proxy, so it must not be passed to another check after this.
  loop->Dispose();
  scope->Dispose();
  std::cout << "  Dispose() freed the loop and the scope\n";
}

void finish(Tour& t) {
  heading("The end");
  // Moved out before the tour is reset: assigning an empty Tour replaces its members in order, app
  // first, which would close the application while the proxies still pointed into it.
  std::unique_ptr<ZarpoApplication> app = std::move(t.app);
  // Drops the handles the tour kept and clears doc.
  t = Tour();
  // Lets the finalizers of the dropped proxies run while the application and its hospice still
  // exist; only then is the application closed.
  clr::GC::WaitForPendingFinalizers();
  app.reset();
  std::cout << "  dropped the proxies, waited for pending finalizers, then closed the application\n";
}

}  // namespace

int main() {
  // Outside the try block, so it is still alive in the handlers and is destroyed only when main
  // returns.
  Tour tour;
  try {
    // The order is fixed by what the sections leave in the tour: levels sets ground and grids sets
    // gridA, and later sections use both. finish must come last, since it empties the tour.
    startApplication(tour);
    levels(tour);
    grids(tour);
    referencePlane(tour);
    leaders(tour);
    nativeFailure(tour);
    hospice(tour);
    movingAndConnectors(tour);
    curvesAndPoints(tour);
    sketches(tour);
    finish(tour);
  } catch (const ExceptionProxy& e) {
    // Reached only by exceptions the sections did not handle themselves. The message is a managed
    // string and needs converting to UTF-8, unlike what() in the handler below; both end with exit
    // code 1.
    std::cerr << "example: unexpected " << className(typeid(e)) << ": " << e.get_Message()->ToUtf8() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "example: unexpected exception: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
