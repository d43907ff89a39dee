#pragma once
// A small native model and the proxies over it that the frame tests drive: a document owning
// levels (an AObject class whose members consult the FaultInjector), an element-like level proxy
// with an instance member, a setter, a method with a native holder, static functions (one with an
// out-list and an error code), a public constructor behind a construction function, and a
// standalone view-range proxy whose getValidObject() fails once it is disposed.

#include "runtime/CallFrame.h"

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <clr/Collections.h>
#include <clr/String.h>
#include <zarpodb/Err.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace frametest {

class TestLevel;

class TestDocument {
 public:
  TestLevel* createLevel(double elevation);
  // Fills `elevations` and then returns the injected error code, as a native collector that
  // reports a partial failure does.
  Err collectElevations(std::vector<double>& elevations) const;
  size_t levelCount() const noexcept { return m_levels.size(); }

 private:
  std::vector<std::unique_ptr<TestLevel>> m_levels;
};

// A native value made from a converted managed string: the holder the label tests watch.
class TestLabel {
 public:
  TestLabel() noexcept { ++s_live; }
  explicit TestLabel(AString t) : text(std::move(t)) { ++s_live; }
  TestLabel(const TestLabel& other) : text(other.text) { ++s_live; }
  ~TestLabel() {
    --s_live;
    if (s_onDestroy) s_onDestroy();
  }

  AString text;

  static inline int s_live = 0;
  static inline std::function<void()> s_onDestroy;
};

class TestLevel : public AObject {
  A_DECLARE_RUNTIME_CLASS(TestLevel)
 public:
  TestLevel(TestDocument* document, double elevation);
  ~TestLevel() override;

  double getElevation() const;
  void setElevation(double elevation);
  void setLabel(const TestLabel& label);
  const AString& getLabel() const noexcept { return m_label; }
  // Ends in a cancellation point, so a cancelled caller unwinds through the frame.
  void regenerate();

  // Allocations of TestLevel objects, so a failed construction is seen to free its storage.
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  static inline int s_allocated = 0;
  static inline int s_freed = 0;
  static inline int s_live = 0;

 private:
  TestDocument* m_document;
  double m_elevation;
  AString m_label;
};

// A native exception of no known family whose live copies are counted.
struct TrackedFault {
  TrackedFault() noexcept { ++s_live; }
  TrackedFault(const TrackedFault&) noexcept { ++s_live; }
  ~TrackedFault() { --s_live; }
  static inline int s_live = 0;
};

class TrackedApplicationException : public ApplicationException {
 public:
  explicit TrackedApplicationException(std::wstring message) : ApplicationException(std::move(message)) {
    ++s_live;
  }
  TrackedApplicationException(const TrackedApplicationException& other) : ApplicationException(other) {
    ++s_live;
  }
  ~TrackedApplicationException() override { --s_live; }
  static inline int s_live = 0;
};

class TestViewRange {
 public:
  TestViewRange() noexcept { ++s_live; }
  ~TestViewRange() { --s_live; }
  void setBaseLevel(TestLevel* level);
  void setTopLevel(TestLevel* level);
  TestLevel* getBaseLevel() const noexcept { return m_base; }
  TestLevel* getTopLevel() const noexcept { return m_top; }

  static inline int s_live = 0;

 private:
  TestLevel* m_base = nullptr;
  TestLevel* m_top = nullptr;
};

// The lines of the frame sites in FrameModel.cpp, recorded as each member starts, so the tests
// can check the lines that identities carry.
struct Sites {
  const char* file = nullptr;  // FrameModel.cpp as identities name it
  int elevationGetEnter = 0;
  int elevationGetRun = 0;
  int elevationSetEnter = 0;
  int createRun = 0;
  int createDocumentArg = 0;
  int constructorRun = 0;
  int collectCheck = 0;
  int setBaseLevelEnter = 0;
  int setBaseLevelArg = 0;
};
extern Sites sites;

}  // namespace frametest

namespace Quandrel::Zarpo::Proxy::DB::FrameTest {

inline constexpr corebrix::FixedString kDocumentProxy =
    "Quandrel::Zarpo::Proxy::DB::FrameTest::DocumentProxy";
inline constexpr corebrix::FixedString kLevelProxy = "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy";
inline constexpr corebrix::FixedString kViewRangeProxy =
    "Quandrel::Zarpo::Proxy::DB::FrameTest::ViewRangeProxy";

class DocumentProxy : public clr::Object {
 public:
  explicit DocumentProxy(frametest::TestDocument* document) noexcept : m_pDocument(document) {}
  frametest::TestDocument* getNativeObjectAsDocument() const noexcept { return m_pDocument; }

 private:
  frametest::TestDocument* m_pDocument;
};

class LevelProxy : public clr::Object {
 public:
  LevelProxy(AObject* native, bool owned) noexcept;
  // The public constructor: its construction function makes the native level.
  LevelProxy(const clr::Ref<DocumentProxy>& document, double elevation);
  ~LevelProxy() override;

  frametest::TestLevel* getNativeObjectAsLevel() const noexcept;

  static double get_Elevation(const clr::Ref<LevelProxy>& self);
  static void set_Elevation(const clr::Ref<LevelProxy>& self, double elevation);
  static void SetLabel(const clr::Ref<LevelProxy>& self, const clr::Ref<clr::String>& label);
  static void Regenerate(const clr::Ref<LevelProxy>& self);

  static clr::Ref<LevelProxy> Create(const clr::Ref<DocumentProxy>& document, double elevation);
  static void CollectElevations(const clr::Ref<DocumentProxy>& document,
                                clr::Ref<clr::IList<double>>& elevations);

  static inline int s_live = 0;

 private:
  AObject* m_pElement;
  bool m_owned;
};

class ViewRangeProxy : public clr::Object {
 public:
  explicit ViewRangeProxy(frametest::TestViewRange* owned) noexcept : m_pOwnedObject(owned) {}
  ~ViewRangeProxy() override { delete m_pOwnedObject; }

  void Dispose() noexcept {
    delete m_pOwnedObject;
    m_pOwnedObject = nullptr;
  }
  frametest::TestViewRange* getValidObject() const;

  static void SetBaseLevel(const clr::Ref<ViewRangeProxy>& self, const clr::Ref<LevelProxy>& baseLevel);
  // The native member accepts no top level.
  static void SetTopLevel(const clr::Ref<ViewRangeProxy>& self, const clr::Ref<LevelProxy>& topLevel);

 private:
  frametest::TestViewRange* m_pOwnedObject;
};

}  // namespace Quandrel::Zarpo::Proxy::DB::FrameTest
