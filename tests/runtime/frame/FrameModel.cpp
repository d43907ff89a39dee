#include "FrameModel.h"

#include "Source/APIAStringProxyTypeConverter.h"
#include "TestConverter.h"
#include "runtime/Member.h"
#include "runtime/NativeInlines.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>
#include <zarpodb/FaultInjection.h>

#include <pthread.h>

#include <cstdlib>
#include <new>

namespace frametest {

Sites sites{.file = __FILE__};

A_DEFINE_RUNTIME_CLASS(TestLevel, AObject);

TestLevel* TestDocument::createLevel(double elevation) {
  // A throw here leaves m_levels as it was, so levelCount() does not move. The TestLevel
  // constructor can throw too; make_unique then frees the storage and nothing is pushed.
  FaultInjector::consult("TestDocument::createLevel");
  m_levels.push_back(std::make_unique<TestLevel>(this, elevation));
  return m_levels.back().get();
}

Err TestDocument::collectElevations(std::vector<double>& elevations) const {
  // The code is kept, not acted on: with 7 armed, a document with one level at 3.5 still appends
  // 3.5 and then returns 7.
  const Err err = FaultInjector::consult("TestDocument::collectElevations");
  for (const auto& level : m_levels) elevations.push_back(level->getElevation());
  return err;
}

TestLevel::TestLevel(TestDocument* document, double elevation)
    : m_document(document), m_elevation(elevation) {
  // Consulted before the count goes up: the destructor does not run for a constructor that throws,
  // so a count already raised would stay one too high.
  FaultInjector::consult("TestLevel::TestLevel");
  ++s_live;
}

TestLevel::~TestLevel() {
  --s_live;
}

double TestLevel::getElevation() const {
  FaultInjector::consult("TestLevel::getElevation");
  return m_elevation;
}

void TestLevel::setElevation(double elevation) {
  FaultInjector::consult("TestLevel::setElevation");
  m_elevation = elevation;
}

void TestLevel::setLabel(const TestLabel& label) {
  FaultInjector::consult("TestLevel::setLabel");
  m_label = label.text;
}

void TestLevel::regenerate() {
  FaultInjector::consult("TestLevel::regenerate");
  pthread_testcancel();
}

void* TestLevel::operator new(size_t size) {
  void* p = std::malloc(size);
  if (!p) throw std::bad_alloc();
  // Counted after malloc has succeeded, and matched by s_freed in operator delete, so the
  // difference of the two is the number of blocks outstanding.
  ++s_allocated;
  return p;
}

void TestLevel::operator delete(void* p) noexcept {
  if (!p) return;
  ++s_freed;
  std::free(p);
}

void TestViewRange::setBaseLevel(TestLevel* level) {
  FaultInjector::consult("TestViewRange::setBaseLevel");
  m_base = level;
}

void TestViewRange::setTopLevel(TestLevel* level) {
  FaultInjector::consult("TestViewRange::setTopLevel");
  m_top = level;
}

}  // namespace frametest

namespace Quandrel::Zarpo::Proxy::DB::FrameTest {

using frametest::sites;
using frametest::TestDocument;
using frametest::TestLabel;
using frametest::TestLevel;
using frametest::TestViewRange;
using namespace corebrix::member;

namespace {

TestLevel* TestLevel_constructor(const clr::Ref<DocumentProxy>& document, double elevation) {
  auto frame = enterConstruction<"TestLevel_constructor">();
  // The offset names the frame.run line directly below. A line put between the two would make the
  // recorded number wrong, and the same holds for the other __LINE__ offsets in this unit.
  sites.constructorRun = __LINE__ + 1;
  return frame.run([&] {
    TestDocument* const nativeDocument = in<TestDocument*>(frame, document, "document");
    return new TestLevel(nativeDocument, elevation);
  });
}

}  // namespace

LevelProxy::LevelProxy(AObject* native, bool owned) noexcept : m_pElement(native), m_owned(owned) {
  ++s_live;
}

// The construction function runs before the constructor delegated to. If it throws, no proxy has
// been counted in s_live and there is no native level to delete.
LevelProxy::LevelProxy(const clr::Ref<DocumentProxy>& document, double elevation)
    : LevelProxy(TestLevel_constructor(document, elevation), true) {}

LevelProxy::~LevelProxy() {
  --s_live;
  // The destructor is virtual, so deleting through AObject* runs ~TestLevel and TestLevel's own
  // operator delete, which counts the release.
  if (m_owned) delete m_pElement;
}

TestLevel* LevelProxy::getNativeObjectAsLevel() const noexcept {
  return corebrix::downcast<TestLevel*>(m_pElement);
}

double LevelProxy::get_Elevation(const clr::Ref<LevelProxy>& self) {
  sites.elevationGetEnter = __LINE__ + 2;
  sites.elevationGetRun = __LINE__ + 2;
  auto frame = enter<kLevelProxy, "Elevation::get">(self);
  return frame.run(
      [&](LevelProxy& proxy) { return checked(proxy.getNativeObjectAsLevel())->getElevation(); });
}

void LevelProxy::set_Elevation(const clr::Ref<LevelProxy>& self, double elevation) {
  sites.elevationSetEnter = __LINE__ + 1;
  auto frame = enter<kLevelProxy, "Elevation::set">(self);
  frame.run([&](LevelProxy& proxy) { checked(proxy.getNativeObjectAsLevel())->setElevation(elevation); });
}

void LevelProxy::SetLabel(const clr::Ref<LevelProxy>& self, const clr::Ref<clr::String>& label) {
  auto frame = enter<kLevelProxy, "SetLabel">(self);
  frame.run([&](LevelProxy& proxy) {
    const TestLabel nativeLabel(in<AString>(frame, label, "label"));
    checked(proxy.getNativeObjectAsLevel())->setLabel(nativeLabel);
  });
}

void LevelProxy::Regenerate(const clr::Ref<LevelProxy>& self) {
  auto frame = enter<kLevelProxy, "Regenerate">(self);
  frame.run([&](LevelProxy& proxy) {
    const TestLabel holder;
    checked(proxy.getNativeObjectAsLevel())->regenerate();
  });
}

clr::Ref<LevelProxy> LevelProxy::Create(const clr::Ref<DocumentProxy>& document, double elevation) {
  auto frame = enterStatic<kLevelProxy, "Create">();
  sites.createRun = __LINE__ + 2;
  sites.createDocumentArg = __LINE__ + 2;
  return frame.run([&] {
    TestDocument* const nativeDocument = in<TestDocument*>(frame, document, "document");
    return out<LevelProxy>(nativeDocument->createLevel(elevation));
  });
}

void LevelProxy::CollectElevations(const clr::Ref<DocumentProxy>& document,
                                   clr::Ref<clr::IList<double>>& elevations) {
  auto frame = enterStatic<kLevelProxy, "CollectElevations">();
  const Err err = frame.run([&] {
    TestDocument* const nativeDocument = in<TestDocument*>(frame, document, "document");
    std::vector<double> nativeElevations;
    const Err code = nativeDocument->collectElevations(nativeElevations);
    auto list = clr::gcnew<clr::List<double>>();
    for (double e : nativeElevations) list->Add(e);
    // The caller's list is assigned before the code is checked, so a non-zero code still leaves it
    // filled. If the region throws earlier, elevations keeps its old value.
    elevations = list;
    return code;
  });
  sites.collectCheck = __LINE__ + 1;
  frame.check(err, "The elevations of the document could not be collected.");
}

TestViewRange* ViewRangeProxy::getValidObject() const {
  // The pointer is null after Dispose(). The exception names this function, not the member that
  // called it.
  if (!m_pOwnedObject)
    throw InvalidObjectExceptionProxy(
        FunctionIdProxy::Create(__FILE__, __LINE__,
                                "Quandrel::Zarpo::Proxy::DB::FrameTest::ViewRangeProxy::getValidObject"),
        clr::str("Cannot access disposed object of type TestViewRange."));
  return m_pOwnedObject;
}

void ViewRangeProxy::SetBaseLevel(const clr::Ref<ViewRangeProxy>& self,
                                  const clr::Ref<LevelProxy>& baseLevel) {
  sites.setBaseLevelEnter = __LINE__ + 1;
  auto frame = enter<kViewRangeProxy, "SetBaseLevel">(self);
  frame.run([&](ViewRangeProxy& proxy) {
    sites.setBaseLevelArg = __LINE__ + 1;
    TestLevel* const nativeLevel = in<TestLevel*>(frame, baseLevel, "baseLevel");
    // Fetched after the conversion, so a null baseLevel is reported even when the proxy is
    // disposed as well.
    proxy.getValidObject()->setBaseLevel(nativeLevel);
  });
}

void ViewRangeProxy::SetTopLevel(const clr::Ref<ViewRangeProxy>& self, const clr::Ref<LevelProxy>& topLevel) {
  auto frame = enter<kViewRangeProxy, "SetTopLevel">(self);
  frame.run([&](ViewRangeProxy& proxy) {
    // With NullAllowed a null topLevel arrives as a null pointer, which the native setter stores;
    // SetBaseLevel passes no such option and refuses null.
    TestLevel* const nativeLevel = in<TestLevel*>(frame, topLevel, "topLevel", NullAllowed);
    proxy.getValidObject()->setTopLevel(nativeLevel);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB::FrameTest
