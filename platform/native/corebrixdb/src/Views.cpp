/*
 * Places the view classes in the run-time class tree, defines their destructors and makes copies
 * of view settings. It also counts the PlanViewRange objects living on the heap, through that
 * class's own new and delete.
 */
#include <corebrixdb/Views.h>

A_DEFINE_RUNTIME_CLASS(DBView3d, DBView);
A_DEFINE_RUNTIME_CLASS(ModelInPlaceView, DBView3d);
A_DEFINE_RUNTIME_CLASS(DBViewAnonDrafting, DBView);
A_DEFINE_RUNTIME_CLASS(DBViewRendering, DBViewAnonDrafting);
A_DEFINE_RUNTIME_CLASS(DBViewDrafting, DBView);
A_DEFINE_RUNTIME_CLASS(DBViewPlan, DBView);
A_DEFINE_RUNTIME_CLASS(DBViewSection, DBView);
A_DEFINE_RUNTIME_CLASS(TableView, DBView);
A_DEFINE_RUNTIME_CLASS(DBViewSchedule, TableView);
A_DEFINE_RUNTIME_CLASS(BrowserOrganization, ElementType);
A_DEFINE_RUNTIME_CLASS(SheetCollection, Element);

DBView3d::~DBView3d() = default;
ModelInPlaceView::~ModelInPlaceView() = default;
DBViewAnonDrafting::~DBViewAnonDrafting() = default;
DBViewRendering::~DBViewRendering() = default;
DBViewDrafting::~DBViewDrafting() = default;
DBViewPlan::~DBViewPlan() = default;
DBViewSection::~DBViewSection() = default;
TableView::~TableView() = default;
DBViewSchedule::~DBViewSchedule() = default;
BrowserOrganization::~BrowserOrganization() = default;
SheetCollection::~SheetCollection() = default;

std::atomic<int32_t> PlanViewRange::s_liveOnHeap{0};

void* PlanViewRange::operator new(std::size_t size) {
  void* p = ::operator new(size);
  // Counted only after the allocation has succeeded, so a throwing allocation leaves the count
  // unchanged. Relaxed order is enough for a plain counter that guards no other data.
  s_liveOnHeap.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void PlanViewRange::operator delete(void* p) noexcept {
  // Deleting null must not lower the count, since no allocation raised it.
  if (!p) return;
  s_liveOnHeap.fetch_sub(1, std::memory_order_relaxed);
  ::operator delete(p);
}

FolderItemInfo::~FolderItemInfo() = default;
FolderItemInfo* FolderItemInfo::__cloneForAPIOnly() const {
  return new FolderItemInfo(*this);
}

Owner<PlanViewRange> PlanViewRange::copy() const {
  // Goes through the class's operator new, so each copy raises s_liveOnHeap by one until it is
  // deleted.
  return Owner<PlanViewRange>(new PlanViewRange(*this));
}

Owner<ViewOrientation3D> ViewOrientation3D::copy() const {
  return Owner<ViewOrientation3D>(new ViewOrientation3D(*this));
}
ProjectBrowserTabInfo::~ProjectBrowserTabInfo() = default;
