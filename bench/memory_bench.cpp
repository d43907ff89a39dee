// What one proxy of each kind takes on the heap: the blocks and their usable bytes
// (malloc_usable_size) that making it leaves allocated, counted by the replaced global operator
// new and delete below. A plain program printing a table; it takes no arguments.
//
// Only the making thread is counted, so the finalizer thread freeing earlier objects does not
// show. Native objects a proxy owns are made before the count starts: the figures are the
// proxy's own. Each row is made once uncounted first, so caches and anything made once per
// process stay out of it.
//
// Managed objects must be global operator new blocks for this to see them, so main asks the
// managed heap for that (CLR_GC_HEAP=system) before anything managed is allocated.

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <dbapi/ElementProxy.h>
#include <dbapi/ParameterProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ElementParameter.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/Conversion.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/views/APIPlanViewRangeProxy.h"

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Touched by the counting thread only.
struct AllocationCounter {
  int64_t blocks = 0;     // blocks allocated, less those freed
  int64_t live = 0;       // their usable bytes
  int64_t peak = 0;       // the most usable bytes live at once
  int64_t requested = 0;  // bytes asked for, over every allocation
};
thread_local bool t_counting = false;
thread_local AllocationCounter t_counter;

void* countedAllocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (t_counting) {
    ++t_counter.blocks;
    t_counter.live += static_cast<int64_t>(malloc_usable_size(p));
    if (t_counter.live > t_counter.peak) t_counter.peak = t_counter.live;
    t_counter.requested += static_cast<int64_t>(size);
  }
  return p;
}

void countedFree(void* p) noexcept {
  if (!p) return;
  if (t_counting) {
    --t_counter.blocks;
    t_counter.live -= static_cast<int64_t>(malloc_usable_size(p));
  }
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  return countedAllocate(size);
}
void* operator new[](std::size_t size) {
  return countedAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return countedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return countedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  countedFree(p);
}
void operator delete[](void* p) noexcept {
  countedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  countedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  countedFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  countedFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  countedFree(p);
}

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;

// Makes the native side with prepare, uncounted, then the proxy with make(native), counted; the
// proxy is dropped after the count stops. The first round only warms up.
template <class Prepare, class Make>
AllocationCounter measure(Prepare&& prepare, Make&& make) {
  AllocationCounter figures;
  for (int round = 0; round < 2; ++round) {
    auto native = prepare();
    clr::GC::WaitForPendingFinalizers();
    t_counter = AllocationCounter();
    t_counting = true;
    auto made = make(native);
    t_counting = false;
    figures = t_counter;
  }
  clr::GC::WaitForPendingFinalizers();
  return figures;
}

void printRow(const char* what, const AllocationCounter& f) {
  std::printf("%-66s %6lld %8lld %10lld %8lld\n", what, static_cast<long long>(f.blocks),
              static_cast<long long>(f.live), static_cast<long long>(f.requested), static_cast<long long>(f.peak));
}

Arr<ElementId> idsUpTo(int64_t count) {
  Arr<ElementId> ids;
  ids.reserve(static_cast<int32_t>(count), ArrImpl::kExact);
  for (int64_t i = 0; i < count; ++i) ids.appendOne(ElementId(i * 3 + 1), ArrImpl::kExact);
  return ids;
}

void printTable() {
  auto app = ZarpoApplication::create();
  ADocument* doc = app->newDocument(AString("Memory"));
  Level* level = Level::create(doc, 3.0);
  SketchPlane* plane = SketchPlane::create(doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
  plane->associateWithLevel(level->getId(), 1.0);
  const clr::Ref<ElementProxy> planeProxy = clr::gcnew<ElementProxy>(plane);
  const auto watchedLeader = std::make_unique<Leader>();

  auto nothing = [] { return 0; };
  std::printf("%-66s %6s %8s %10s %8s\n", "One proxy, as made", "blocks", "bytes", "requested", "peak");

  printRow("borrowing element proxy: LevelProxy over a level",
           measure(nothing, [&](int) { return clr::gcnew<LevelProxy>(level); }));
  printRow("watching weak-or-owned: LeaderProxy over a leader",
           measure(nothing, [&](int) { return clr::gcnew<LeaderProxy>(watchedLeader.get()); }));
  printRow("watching weak-or-owned: LevelAssociationDataProxy, as returned",
           measure(nothing, [&](int) { return LevelAssociationDataProxy::GetLevelAssociationData(planeProxy); }));
  printRow("owning weak-or-owned: LeaderProxy owning a new leader",
           measure([] { return new Leader; }, [](Leader* leader) { return clr::gcnew<LeaderProxy>(leader, true); }));
  printRow("owned value: PlanViewRangeProxy owning a new range",
           measure([] { return new PlanViewRange(ElementId(1), 1.0, 2.0, -1.0); },
                   [](PlanViewRange* range) { return clr::gcnew<PlanViewRangeProxy>(range, true); }));
  printRow("ElementIdProxy", measure(nothing, [](int) { return clr::gcnew<ElementIdProxy>(int64_t{7}); }));
  printRow("ParameterProxy", measure(nothing, [](int) {
             return clr::gcnew<ParameterProxy>(ElementParameter::ofDouble(2.5));
           }));
  for (const int64_t count : {0, 10}) {
    char what[80];
    std::snprintf(what, sizeof what, "IList<ElementIdProxy> of %lld, converted from Arr<ElementId>",
                  static_cast<long long>(count));
    printRow(what, measure([count] { return std::make_shared<const Arr<ElementId>>(idsUpTo(count)); },
                           [](const std::shared_ptr<const Arr<ElementId>>& ids) {
                             clr::Ref<clr::IList<ElementIdProxy>> list;
                             InternalAPITypeConverter::NativeToManaged(*ids, list);
                             return list;
                           }));
  }
}

}  // namespace

int main() {
  // Before the first managed allocation: each managed object its own operator new block.
  if (setenv("CLR_GC_HEAP", "system", 1) != 0) {
    std::perror("setenv CLR_GC_HEAP");
    return 1;
  }
  if (clr::detail::heapIsPooled()) {
    std::fprintf(stderr, "a managed object was made before main: run with CLR_GC_HEAP=system\n");
    return 1;
  }
  printTable();
  clr::GC::WaitForPendingFinalizers();
  return 0;
}
