// The lifetime paths against what they would cost done by hand:
//  - a finalizer handing its owned object to the hospice (release rule, addOne<T>, the entry)
//    against pushing the same pointer onto a mutex-guarded vector reserved beforehand;
//  - IsValidObject of a watching proxy (a test class, and LeaderProxy with its receiver read on
//    every call) against WeakPointer<T>::isValid() called directly;
//  - dropping owning LeaderProxy objects until each is finalized and its leader waits in the
//    hospice, finalizer thread included, from one and from eight producers, against deleting
//    the same leaders directly.
// The program ends with the ratios, from the medians when run with repetitions.

#include <benchmark/benchmark.h>

#include <barrier>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <clr/GC.h>
#include <corebrixdb/Datums.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APILeaderProxy.h"
#include "RatioReporter.h"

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
  for (auto _ : state) {
    benchmark::DoNotOptimize(&proxy);  // the receiver is read on every call
    benchmark::DoNotOptimize(WatchedProxy::get_IsValidObject(proxy));
  }
  proxy->Dispose();
}
BENCHMARK(BM_IsValidObjectOfAWatchingProxy);

using Quandrel::Zarpo::Proxy::DB::LeaderProxy;

void BM_IsValidObjectOfAWatchingLeaderProxy(benchmark::State& state) {
  auto leader = std::make_unique<Leader>();
  auto proxy = clr::gcnew<LeaderProxy>(leader.get());
  for (auto _ : state) {
    benchmark::DoNotOptimize(&proxy);
    benchmark::DoNotOptimize(LeaderProxy::get_IsValidObject(proxy));
  }
  proxy->Dispose();
}
BENCHMARK(BM_IsValidObjectOfAWatchingLeaderProxy);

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

// ---- Finalizer throughput: each producer drops kDrops owning leader proxies; an iteration ends
// once all of them are finalized and their leaders wait in the hospice (which then deletes them,
// outside the timing). The producers are started once per run, not per iteration: a thread made
// anew every iteration is handed fresh allocator arenas by the C library, which then hold the
// leaders freed elsewhere, and the figure drifts with the number of threads made so far rather
// than with what finalizing costs.
constexpr int kDrops = 20000;

class Producers {
 public:
  template <class Work>
  Producers(int count, Work work) : m_start(count + 1), m_done(count + 1) {
    for (int t = 0; t < count; ++t)
      m_threads.emplace_back([this, work] {
        for (;;) {
          m_start.arrive_and_wait();
          if (m_stop) return;
          work();
          m_done.arrive_and_wait();
        }
      });
  }
  ~Producers() {
    m_stop = true;
    m_start.arrive_and_wait();
    for (std::thread& t : m_threads) t.join();
  }
  // One round of work on every producer; returns once all of them finished it.
  void round() {
    m_start.arrive_and_wait();
    m_done.arrive_and_wait();
  }

 private:
  std::barrier<> m_start, m_done;
  bool m_stop = false;  // written before the start barrier that releases the producers
  std::vector<std::thread> m_threads;
};

void BM_DropOwningLeaderProxiesUntilFinalized(benchmark::State& state) {
  const int producers = static_cast<int>(state.range(0));
  auto app = ZarpoApplication::create(producers * kDrops);
  Producers pool(producers, [] {
    for (int i = 0; i < kDrops; ++i) clr::gcnew<LeaderProxy>(new Leader, true);
  });
  for (auto _ : state) {
    pool.round();
    clr::GC::WaitForPendingFinalizers();
    state.PauseTiming();
    app->getDiscardedObjectsHospice().destroyDiscardedObjects();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * producers * kDrops);
}
// The warm-up lets the heaps grow to their working size before anything is timed.
BENCHMARK(BM_DropOwningLeaderProxiesUntilFinalized)
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);

void BM_DeleteLeadersDirectly(benchmark::State& state) {
  const int producers = static_cast<int>(state.range(0));
  Producers pool(producers, [] {
    for (int i = 0; i < kDrops; ++i) {
      Leader* leader = new Leader;
      benchmark::DoNotOptimize(leader);
      delete leader;
    }
  });
  for (auto _ : state) pool.round();
  state.SetItemsProcessed(state.iterations() * producers * kDrops);
}
BENCHMARK(BM_DeleteLeadersDirectly)
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    r.printRatio("releasing into the hospice vs a guarded vector", "BM_ReleaseIntoHospice",
                 "BM_PushOntoGuardedVector");
    r.printRatio("IsValidObject of a watching test proxy vs WeakPointer::isValid",
                 "BM_IsValidObjectOfAWatchingProxy", "BM_WeakPointerIsValid", 2);
    r.printRatio("IsValidObject of a watching LeaderProxy vs WeakPointer::isValid",
                 "BM_IsValidObjectOfAWatchingLeaderProxy", "BM_WeakPointerIsValid", 2);
    for (const char* n : {"1", "8"}) {
      const std::string drop = std::string("BM_DropOwningLeaderProxiesUntilFinalized/") + n;
      const std::string del = std::string("BM_DeleteLeadersDirectly/") + n;
      const double nd = r.nanoseconds(drop), nn = r.nanoseconds(del);
      if (nd <= 0 || nn <= 0) continue;
      const double objects = std::stod(n) * kDrops;
      std::printf(
          "%s producer(s): %.2f M objects/s fully finalized vs %.2f M/s deleted directly, %.2f times "
          "(target <= 5)\n",
          n, objects / nd * 1e3, objects / nn * 1e3, nd / nn);
    }
  });
}
