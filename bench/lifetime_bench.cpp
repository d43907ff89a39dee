// The lifetime paths against what they would cost done by hand:
//  - a finalizer handing its owned object to the hospice (release rule, addOne<T>, the entry)
//    against pushing the same pointer onto a mutex-guarded vector reserved beforehand;
//  - IsValidObject of a watching proxy against WeakPointer<T>::isValid() called directly.
// Read the pairs as ratios of their times per object / per call.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <clr/GC.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/Hospice.h"
#include "Source/WeakOrOwnedProxy.h"
#include "runtime/WeakPointer.h"

namespace {

constexpr int kBatch = 4096;

// Allocated from a fixed pool that each batch reuses, and freed by doing nothing: deleting one
// costs the same on both sides and nothing on either, so only the hand-over is measured.
class PooledNative {
 public:
  static void* operator new(std::size_t size) {
    static_assert(sizeof(PooledNative) <= sizeof(Cell));
    return &s_pool[s_next++ % kBatch];
  }
  static void operator delete(void*) noexcept {}
  int64_t payload = 0;

 private:
  struct alignas(alignof(int64_t)) Cell {
    unsigned char bytes[sizeof(int64_t)];
  };
  static inline Cell s_pool[kBatch];
  static inline std::size_t s_next = 0;
};

// A fresh batch in the pool's cells; the previous one must be deleted by then.
void renewBatch(std::vector<PooledNative*>& batch) {
  batch.clear();
  for (int i = 0; i < kBatch; ++i) batch.push_back(new PooledNative);
}

void BM_ReleaseIntoHospice(benchmark::State& state) {
  auto app = ZarpoApplication::create(kBatch);
  DiscardedObjectsHospice& hospice = app->getDiscardedObjectsHospice();
  std::vector<PooledNative*> batch;
  batch.reserve(kBatch);
  renewBatch(batch);
  for (auto _ : state) {
    for (PooledNative* p : batch) {
      PooledNative* owned = p;  // the proxy's m_pOwnedObject
      corebrix::releaseOwned(owned, false);
      benchmark::DoNotOptimize(owned);
    }
    state.PauseTiming();
    hospice.destroyDiscardedObjects();
    renewBatch(batch);
    state.ResumeTiming();
  }
  for (PooledNative* p : batch) delete p;
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ReleaseIntoHospice);

void BM_PushOntoGuardedVector(benchmark::State& state) {
  std::mutex mutex;
  std::vector<PooledNative*> discarded;
  discarded.reserve(kBatch);
  std::vector<PooledNative*> batch;
  batch.reserve(kBatch);
  renewBatch(batch);
  for (auto _ : state) {
    for (PooledNative* p : batch) {
      PooledNative* owned = p;
      {
        std::lock_guard<std::mutex> lock(mutex);
        discarded.push_back(owned);
      }
      owned = nullptr;
      benchmark::DoNotOptimize(owned);
    }
    state.PauseTiming();
    for (PooledNative* p : discarded) delete p;
    discarded.clear();
    renewBatch(batch);
    state.ResumeTiming();
  }
  for (PooledNative* p : batch) delete p;
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PushOntoGuardedVector);

// A watched object whose referenceable part does not start it, as for most watched classes.
class Watched : public AObject, public ReferenceableClass {
 public:
  int32_t tag = 0;
};

class WatchedProxy
    : public corebrix::WeakOrOwnedProxy<WatchedProxy, Watched, "Quandrel::Zarpo::Proxy::DB::WatchedProxy"> {
 public:
  explicit WatchedProxy(Watched* object) : WeakOrOwnedProxy(object) {}
};

void BM_IsValidObjectOfAWatchingProxy(benchmark::State& state) {
  auto watched = std::make_unique<Watched>();
  auto proxy = clr::gcnew<WatchedProxy>(watched.get());
  for (auto _ : state) benchmark::DoNotOptimize(WatchedProxy::get_IsValidObject(proxy));
  proxy->Dispose();
}
BENCHMARK(BM_IsValidObjectOfAWatchingProxy);

void BM_WeakPointerIsValid(benchmark::State& state) {
  auto watched = std::make_unique<Watched>();
  WeakPointer<Watched> wp(watched.get());
  const WeakPointer<Watched>* p = &wp;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(p->isValid());
  }
}
BENCHMARK(BM_WeakPointerIsValid);

}  // namespace

BENCHMARK_MAIN();
