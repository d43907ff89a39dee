// The datum members against the native calls they wrap, in one run:
//   - LevelProxy::get_Elevation against Level::getRelativeElevation through a function pointer
//     the compiler cannot inline;
//   - LevelProxy::Create against Level::create (each timed batch of creations is deleted again
//     outside the timing, so the document keeps its size);
//   - MultiSegmentGridProxy::GetGridIds over 10 000 segments against the native call followed by
//     10 000 id proxies added to a list made directly.
// The run ends with the ratios. (What each proxy takes on the heap is bench_memory_bench's.)

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APILevelProxy.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <chrono>
#include <memory>
#include <vector>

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
  }
  ~Model() {
    levelProxy = nullptr;
    documentProxy = nullptr;
    smallProxy = nullptr;
    chainProxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  ADocument* small;
  Level* level;
  GridChain* chain;
  clr::Ref<LevelProxy> levelProxy;
  clr::Ref<DocumentProxy> documentProxy;
  clr::Ref<DocumentProxy> smallProxy;
  clr::Ref<MultiSegmentGridProxy> chainProxy;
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

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    r.printRatio("LevelProxy::get_Elevation vs the getter called directly", "BM_LevelProxyGetElevation",
                 "BM_NativeGetRelativeElevationDirect", 1.5);
    r.printRatio("LevelProxy::get_Elevation vs the getter through a pointer", "BM_LevelProxyGetElevation",
                 "BM_NativeGetRelativeElevation", 1.5);
    r.printRatio("LevelProxy::Create, proxy dropped (per batch of 64)", "BM_LevelProxyCreate",
                 "BM_NativeLevelCreate", 2.0);
    r.printRatio("MultiSegmentGridProxy::GetGridIds (10 000 ids)", "BM_MultiSegmentGridProxyGetGridIds",
                 "BM_NativeGridIdsIntoList", 1.5);
  });
}
