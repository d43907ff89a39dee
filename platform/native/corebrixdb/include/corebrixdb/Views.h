#pragma once
// Views, sheets and the project browser, with the value classes of view ranges and
// orientations.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <Owner.h>
#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <zarpodb/DBView.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

class DBView3d : public DBView {
  A_DECLARE_RUNTIME_CLASS(DBView3d)
 public:
  explicit DBView3d(AString name = AString()) : DBView(std::move(name)) {}
  ~DBView3d() override;
};

// The 3D view of an in-place family being edited. Not wrapped by a proxy class of its own: it crosses as a
// 3D view.
class ModelInPlaceView : public DBView3d {
  A_DECLARE_RUNTIME_CLASS(ModelInPlaceView)
 public:
  explicit ModelInPlaceView(AString name = AString()) : DBView3d(std::move(name)) {}
  ~ModelInPlaceView() override;
};

// A drafting view.
class DBViewAnonDrafting : public DBView {
  A_DECLARE_RUNTIME_CLASS(DBViewAnonDrafting)
 public:
  explicit DBViewAnonDrafting(AString name = AString()) : DBView(std::move(name)) {}
  ~DBViewAnonDrafting() override;
};

// A view that shows a rendered image.
class DBViewRendering : public DBViewAnonDrafting {
  A_DECLARE_RUNTIME_CLASS(DBViewRendering)
 public:
  explicit DBViewRendering(AString name = AString()) : DBViewAnonDrafting(std::move(name)) {}
  ~DBViewRendering() override;
};

// A sheet.
class DBViewDrafting : public DBView {
  A_DECLARE_RUNTIME_CLASS(DBViewDrafting)
 public:
  explicit DBViewDrafting(AString name = AString()) : DBView(std::move(name)) {}
  ~DBViewDrafting() override;
};

class DBViewPlan : public DBView {
  A_DECLARE_RUNTIME_CLASS(DBViewPlan)
 public:
  explicit DBViewPlan(AString name = AString()) : DBView(std::move(name)) {}
  ~DBViewPlan() override;
};

class DBViewSection : public DBView {
  A_DECLARE_RUNTIME_CLASS(DBViewSection)
 public:
  explicit DBViewSection(AString name = AString()) : DBView(std::move(name)) {}
  ~DBViewSection() override;
};

// Views shown as a table.
class TableView : public DBView {
  A_DECLARE_RUNTIME_CLASS(TableView)
 public:
  explicit TableView(AString name = AString()) : DBView(std::move(name)) {}
  ~TableView() override;
};

class DBViewSchedule : public TableView {
  A_DECLARE_RUNTIME_CLASS(DBViewSchedule)
 public:
  explicit DBViewSchedule(AString name = AString()) : TableView(std::move(name)) {}
  ~DBViewSchedule() override;
};

// How the project browser sorts and groups views and sheets.
class BrowserOrganization : public ElementType {
  A_DECLARE_RUNTIME_CLASS(BrowserOrganization)
 public:
  BrowserOrganization() = default;
  ~BrowserOrganization() override;
};

class SheetCollection : public Element {
  A_DECLARE_RUNTIME_CLASS(SheetCollection)
 public:
  SheetCollection() = default;
  ~SheetCollection() override;
};

// The view range of a plan view: the cut plane and the top and bottom offsets, each from a
// level. Trivially destructible: deleting one only frees it, with this class's deallocation,
// which also keeps the count of live heap instances.
class PlanViewRange {
 public:
  PlanViewRange() noexcept = default;
  PlanViewRange(ElementId levelId, double cutOffset, double topOffset, double bottomOffset) noexcept
      : m_levelId(levelId), m_cutOffset(cutOffset), m_topOffset(topOffset), m_bottomOffset(bottomOffset) {}
  PlanViewRange(const PlanViewRange&) noexcept = default;
  PlanViewRange& operator=(const PlanViewRange&) noexcept = default;

  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  static int32_t liveCount() noexcept { return s_liveOnHeap.load(std::memory_order_relaxed); }

  Owner<PlanViewRange> copy() const;

  ElementId getLevelId() const noexcept { return m_levelId; }
  double getCutOffset() const noexcept { return m_cutOffset; }
  void setCutOffset(double offset) noexcept { m_cutOffset = offset; }
  double getTopOffset() const noexcept { return m_topOffset; }
  double getBottomOffset() const noexcept { return m_bottomOffset; }

 private:
  ElementId m_levelId;
  double m_cutOffset = 4.0;
  double m_topOffset = 7.5;
  double m_bottomOffset = 0.0;
  static std::atomic<int32_t> s_liveOnHeap;
};

// The orientation of a 3D view: eye position, up and forward directions. Plain data: deleting
// one only frees it.
class ViewOrientation3D {
 public:
  ViewOrientation3D() noexcept = default;
  ViewOrientation3D(const XYZ& eye, const XYZ& up, const XYZ& forward) noexcept
      : m_eye(eye), m_up(up), m_forward(forward) {}
  ViewOrientation3D(const ViewOrientation3D&) noexcept = default;
  ViewOrientation3D& operator=(const ViewOrientation3D&) noexcept = default;

  Owner<ViewOrientation3D> copy() const;

  const XYZ& getEyePosition() const noexcept { return m_eye; }
  const XYZ& getUpDirection() const noexcept { return m_up; }
  const XYZ& getForwardDirection() const noexcept { return m_forward; }

 private:
  XYZ m_eye;
  XYZ m_up{0, 0, 1};
  XYZ m_forward{0, 1, 0};
};

// One item of a project-browser folder: its name and the element it stands for.
class FolderItemInfo {
  COREBRIX_LIVE_COUNT(FolderItemInfo)
 public:
  FolderItemInfo() = default;
  FolderItemInfo(AString name, ElementId elementId) : m_name(std::move(name)), m_elementId(elementId) {}
  FolderItemInfo(const FolderItemInfo&) = default;
  ~FolderItemInfo();

  FolderItemInfo* __cloneForAPIOnly() const;

  const AString& getName() const noexcept { return m_name; }
  ElementId getElementId() const noexcept { return m_elementId; }

 private:
  AString m_name;
  ElementId m_elementId;
};

// The project browser's tab that is shown: its index and title.
class ProjectBrowserTabInfo : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ProjectBrowserTabInfo)
 public:
  ProjectBrowserTabInfo() = default;
  ProjectBrowserTabInfo(int32_t tabIndex, AString title) : m_tabIndex(tabIndex), m_title(std::move(title)) {}
  ~ProjectBrowserTabInfo();

  int32_t getTabIndex() const noexcept { return m_tabIndex; }
  const AString& getTitle() const noexcept { return m_title; }

 private:
  int32_t m_tabIndex = 0;
  AString m_title;
};
