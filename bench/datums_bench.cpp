// The datum members against the native calls they wrap, in one run:
//   - LevelProxy::get_Elevation against Level::getRelativeElevation through a function pointer
//     the compiler cannot inline;
//   - LevelProxy::Create against Level::create (each timed batch of creations is deleted again
//     outside the timing, so the document keeps its size);
//   - MultiSegmentGridProxy::GetGridIds over 10 000 segments against the native call followed by
//     10 000 id proxies added to a list made directly;
// and the memory a watching LevelAssociationDataProxy takes, counted by the replaced global
// operator new below. The run ends with the ratios and the bytes.

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelProxy.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// ---- Allocation counting, for the whole process (the proxy libraries allocate through it too).

namespace {

struct AllocationCounter {
  std::atomic<bool> counting{false};
  std::atomic<int64_t> live{0};  // usable bytes allocated since counting began, less those freed
  std::atomic<int64_t> peak{0};
  std::atomic<int64_t> requested{0};
  std::atomic<int64_t> blocks{0};
};
AllocationCounter g_allocations;

void* countedAllocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (g_allocations.counting.load(std::memory_order_relaxed)) {
    const int64_t now =
        g_allocations.live.fetch_add(static_cast<int64_t>(malloc_usable_size(p))) + malloc_usable_size(p);
    int64_t peak = g_allocations.peak.load();
    while (now > peak && !g_allocations.peak.compare_exchange_weak(peak, now)) {
    }
    g_allocations.requested.fetch_add(static_cast<int64_t>(size));
    g_allocations.blocks.fetch_add(1);
  }
  return p;
}

void countedFree(void* p) noexcept {
  if (!p) return;
  if (g_allocations.counting.load(std::memory_order_relaxed))
    g_allocations.live.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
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

constexpr int kGridIds = 10000;
constexpr int kCreateBatch = 64;

struct Model {
  Model() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Bench"));
    // Level::create counts the document's levels, so new levels go to a document of a few
    // elements, as a project's would be, not to the one holding the 10 000 grids.
    small = app->newDocument(AString("Levels"));
    for (int i = 0; i < 8; ++i) Level::create(small, 3.0 * i);
    smallProxy = clr::gcnew<DocumentProxy>(small);
    level = Level::create(doc, 3.0);
    levelProxy = clr::gcnew<LevelProxy>(level);
    documentProxy = clr::gcnew<DocumentProxy>(doc);
    chain = doc->create<GridChain>();
    for (int i = 0; i < kGridIds; ++i) chain->addGridId(doc->create<Grid>()->getId());
    chainProxy = clr::gcnew<MultiSegmentGridProxy>(chain);
    plane = SketchPlane::create(doc, Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
    cell = plane->associateWithLevel(level->getId(), 1.0);
    planeProxy = clr::gcnew<ElementProxy>(plane);
  }
  ~Model() {
    levelProxy = nullptr;
    documentProxy = nullptr;
    smallProxy = nullptr;
    chainProxy = nullptr;
    planeProxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  ADocument* small;
  Level* level;
  GridChain* chain;
  SketchPlane* plane;
  LevelAssociationCell* cell;
  clr::Ref<LevelProxy> levelProxy;
  clr::Ref<DocumentProxy> documentProxy;
  clr::Ref<DocumentProxy> smallProxy;
  clr::Ref<MultiSegmentGridProxy> chainProxy;
  clr::Ref<ElementProxy> planeProxy;
};

Model& model() {
  static Model m;
  return m;
}

// ---- Elevation

[[gnu::noinline]] double nativeRelativeElevation(const Level* level) {
  return level->getRelativeElevation();
}

// The native getter called directly, as the proxy calls it (both are calls into a shared library).
void BM_NativeGetRelativeElevationDirect(benchmark::State& state) {
  const Level* level = model().level;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(level->getRelativeElevation());
  }
}
BENCHMARK(BM_NativeGetRelativeElevationDirect);

void BM_NativeGetRelativeElevation(benchmark::State& state) {
  double (*volatile call)(const Level*) = &nativeRelativeElevation;
  const Level* level = model().level;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(call(level));
  }
}
BENCHMARK(BM_NativeGetRelativeElevation);

void BM_LevelProxyGetElevation(benchmark::State& state) {
  const clr::Ref<LevelProxy>& proxy = model().levelProxy;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&proxy);
    benchmark::DoNotOptimize(LevelProxy::get_Elevation(proxy));
  }
}
BENCHMARK(BM_LevelProxyGetElevation);

// ---- Create: batches timed by hand, the new levels deleted outside the timing. One iteration is
// one batch (its time is the batch's), so the iteration count is not multiplied by the batch.

template <class Make>
void createBatches(benchmark::State& state, Make&& make) {
  Model& m = model();
  std::vector<ElementId> made;
  made.reserve(kCreateBatch);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCreateBatch; ++i) made.push_back(make(m));
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    for (const ElementId& id : made) m.small->deleteElement(id);
    made.clear();
  }
  state.SetItemsProcessed(state.iterations() * kCreateBatch);
  clr::GC::WaitForPendingFinalizers();
}

void BM_NativeLevelCreate(benchmark::State& state) {
  createBatches(state, [](Model& m) { return Level::create(m.small, 1.0)->getId(); });
}
BENCHMARK(BM_NativeLevelCreate)->UseManualTime();

// The returned proxy is dropped inside the timing, as a caller that discards it would.
void BM_LevelProxyCreate(benchmark::State& state) {
  createBatches(state, [](Model& m) {
    clr::Ref<LevelProxy> level = LevelProxy::Create(m.smallProxy, 1.0);
    return level->getNativeObjectAsLevel()->getId();
  });
}
BENCHMARK(BM_LevelProxyCreate)->UseManualTime();

// ---- Grid ids

void BM_NativeGridIdsIntoList(benchmark::State& state) {
  GridChain* chain = model().chain;
  for (auto _ : state) {
    const crs_impl::Set<ElementId> ids = chain->getGridIds();
    auto list = clr::gcnew<clr::List<ElementIdProxy>>(static_cast<int32_t>(ids.size()));
    for (auto it = ids.begin(); it != ids.end(); ++it) list->Add(clr::gcnew<ElementIdProxy>(*it));
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_NativeGridIdsIntoList)->Unit(benchmark::kMicrosecond);

void BM_MultiSegmentGridProxyGetGridIds(benchmark::State& state) {
  const clr::Ref<MultiSegmentGridProxy>& proxy = model().chainProxy;
  for (auto _ : state) benchmark::DoNotOptimize(MultiSegmentGridProxy::GetGridIds(proxy));
}
BENCHMARK(BM_MultiSegmentGridProxyGetGridIds)->Unit(benchmark::kMicrosecond);

// ---- Memory of a watching level association

struct MemoryFigures {
  int64_t retained = 0;
  int64_t peak = 0;
  int64_t requested = 0;
  int64_t blocks = 0;
};

MemoryFigures measureWatchingProxy() {
  Model& m = model();
  // A first lookup settles the runtime map's cache and anything made once per process.
  (void)LevelAssociationDataProxy::GetLevelAssociationData(m.planeProxy);
  clr::GC::WaitForPendingFinalizers();

  g_allocations.live = 0;
  g_allocations.peak = 0;
  g_allocations.requested = 0;
  g_allocations.blocks = 0;
  g_allocations.counting = true;
  clr::Ref<LevelAssociationDataProxy> proxy =
      LevelAssociationDataProxy::GetLevelAssociationData(m.planeProxy);
  g_allocations.counting = false;
  MemoryFigures f{g_allocations.live.load(), g_allocations.peak.load(), g_allocations.requested.load(),
                  g_allocations.blocks.load()};
  benchmark::DoNotOptimize(proxy);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    auto ratio = [&](const char* what, const char* proxy, const char* native, double target) {
      const double p = r.nanoseconds(proxy), n = r.nanoseconds(native);
      if (p <= 0 || n <= 0) return;
      std::printf("%s: %.2f ns vs %.2f ns native, %.2f times (target <= %.1f)\n", what, p, n, p / n, target);
    };
    ratio("LevelProxy::get_Elevation vs the getter called directly", "BM_LevelProxyGetElevation",
          "BM_NativeGetRelativeElevationDirect", 1.5);
    ratio("LevelProxy::get_Elevation vs the getter through a pointer", "BM_LevelProxyGetElevation",
          "BM_NativeGetRelativeElevation", 1.5);
    ratio("LevelProxy::Create, proxy dropped (per batch of 64)", "BM_LevelProxyCreate", "BM_NativeLevelCreate",
          2.0);
    ratio("MultiSegmentGridProxy::GetGridIds (10 000 ids)", "BM_MultiSegmentGridProxyGetGridIds",
          "BM_NativeGridIdsIntoList", 1.5);
    const MemoryFigures f = measureWatchingProxy();
    std::printf(
        "watching LevelAssociationDataProxy: %lld bytes retained in %lld blocks (%lld requested), peak %lld "
        "bytes\n",
        static_cast<long long>(f.retained), static_cast<long long>(f.blocks),
        static_cast<long long>(f.requested), static_cast<long long>(f.peak));
  });
}
