// The managed heap. The runtime allocates a managed object from its own heap in a few
// instructions and reclaims it without touching the thread that made it; the C++ allocator, fed
// objects that die on the finalizer thread, takes a lock and a slow path on nearly every
// allocation of the threads that made them. So small managed objects come from size-classed
// free lists (clr/ManagedHeap.h): each thread allocates from and frees into its own, and whole
// batches of blocks move between threads through one shared list per class, under a lock taken
// once per batch. Memory the heap grew to stays with it for later objects, as the runtime's does.
//
// CLR_GC_HEAP=system (read before the first managed allocation) makes every managed object a
// block of the C++ allocator again, for tools that check each allocation (valgrind); the
// AddressSanitizer builds always do so. A thread then has no lists, so the inline paths always
// come here.

#include <clr/ManagedHeap.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <pthread.h>

#include "ThreadEnd.h"

#if defined(__SANITIZE_ADDRESS__)
#define CLR_HEAP_SYSTEM_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLR_HEAP_SYSTEM_ONLY 1
#endif
#endif

namespace clr::detail {

constinit thread_local HeapCache* t_heapCache = nullptr;

namespace {

constexpr std::size_t blockSize(std::size_t cls) noexcept { return (cls + 1) * kHeapGranule; }

struct Shared {
  std::mutex mutex;
  std::vector<HeapList> batches;
};

// Never destroyed: threads and the finalizer free managed objects until the process ends.
struct Heap {
  Shared shared[kHeapClasses];
  std::mutex growMutex;
  std::vector<void*> runs;  // every run carved so far, so that tools see the memory as reachable
  std::atomic<std::size_t> reserved{0};

  static Heap& instance() {
    static Heap* heap = make();
    return *heap;
  }
  static Heap* make() {
    auto* heap = new Heap;
    // Within the C library's room for handlers of its own (no allocation).
    pthread_atfork(forkPrepare, forkRelease, forkRelease);
    return heap;
  }

  // A fork waits for the locks other threads hold, so that the child, the forking thread alone,
  // finds every list whole and every lock free. Always in this order.
  static void forkPrepare() noexcept {
    Heap& heap = instance();
    for (Shared& s : heap.shared) s.mutex.lock();
    heap.growMutex.lock();
  }
  static void forkRelease() noexcept {
    Heap& heap = instance();
    heap.growMutex.unlock();
    for (Shared& s : heap.shared) s.mutex.unlock();
  }
};

enum class Mode : int { Undecided, Pooled, System };
std::atomic<Mode> g_mode{Mode::Undecided};

[[gnu::cold]] Mode decideMode() noexcept {
#ifdef CLR_HEAP_SYSTEM_ONLY
  const Mode chosen = Mode::System;
#else
  const char* setting = std::getenv("CLR_GC_HEAP");
  const Mode chosen = setting && std::strcmp(setting, "system") == 0 ? Mode::System : Mode::Pooled;
#endif
  Mode expected = Mode::Undecided;
  g_mode.compare_exchange_strong(expected, chosen, std::memory_order_relaxed);
  return g_mode.load(std::memory_order_relaxed);
}

bool pooled() noexcept {
  Mode m = g_mode.load(std::memory_order_relaxed);
  if (m == Mode::Undecided) [[unlikely]]
    m = decideMode();
  return m == Mode::Pooled;
}

// Out of memory to record the batch, its blocks are lost to the heap (not to the process: their
// run stays recorded).
void handOn(std::size_t cls, HeapList batch) noexcept {
  Shared& s = Heap::instance().shared[cls];
  std::lock_guard<std::mutex> lock(s.mutex);
  try {
    s.batches.push_back(batch);
  } catch (...) {
  }
}

bool takeShared(std::size_t cls, HeapList& into) {
  Shared& s = Heap::instance().shared[cls];
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.batches.empty()) return false;
  into = s.batches.back();
  s.batches.pop_back();
  return true;
}

// The thread has exited: its frees and allocations go to the shared lists directly.
constinit thread_local bool t_heapGone = false;

// The thread has ended: its lists go back to the shared ones.
void threadEnds(void* lists) noexcept {
  auto* const c = static_cast<HeapCache*>(lists);
  t_heapCache = nullptr;
  t_heapGone = true;
  for (std::size_t cls = 0; cls < kHeapClasses; ++cls)
    if (c->lists[cls].head) handOn(cls, c->lists[cls]);
  delete c;
}

// The thread's lists, made on its first use of the heap, after which its end hands them back.
// Null once the thread has ended, and without memory for them: its blocks then go to the shared
// lists one by one.
HeapCache* threadCache() noexcept {
  if (HeapCache* c = t_heapCache) return c;
  if (t_heapGone) return nullptr;
  static const ThreadEndHook atEnd(threadEnds);
  auto* c = new (std::nothrow) HeapCache{};
  if (!c) return nullptr;
  if (!atEnd.arm(c)) {
    delete c;
    return nullptr;
  }
  t_heapCache = c;
  return c;
}

// A fresh run of one batch of blocks, threaded into a list.
HeapList grow(std::size_t cls) {
  const std::size_t size = blockSize(cls);
  auto* run = static_cast<unsigned char*>(::operator new(size * kHeapBatch));
  {
    Heap& heap = Heap::instance();
    std::lock_guard<std::mutex> lock(heap.growMutex);
    try {
      heap.runs.push_back(run);
    } catch (...) {
      ::operator delete(run);
      throw;
    }
    heap.reserved.fetch_add(size * kHeapBatch, std::memory_order_relaxed);
  }
  HeapList list;
  for (uint32_t i = kHeapBatch; i-- > 0;) pushBlock(list, reinterpret_cast<HeapBlock*>(run + i * size));
  list.count = kHeapBatch;
  return list;
}

}  // namespace

void* allocateSlow(std::size_t size) {
  if (size > kHeapLargest || !pooled()) return ::operator new(size);
  const std::size_t cls = heapClassOf(size);
  HeapCache* const c = threadCache();
  HeapList batch;
  if (!takeShared(cls, batch)) batch = grow(cls);
  HeapBlock* b = batch.head;
  batch.head = b->next;
  --batch.count;
  // The batch was freed on another core: start on the blocks the next allocations take.
  __builtin_prefetch(batch.head, 1);
  __builtin_prefetch(b->ahead, 1);
  if (!c) {
    // No list of this thread would be handed back.
    if (batch.head) handOn(cls, batch);
  } else {
    c->lists[cls] = batch;
  }
  return b;
}

void freeSlow(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size > kHeapLargest || !pooled()) {
    ::operator delete(p, size);
    return;
  }
  const std::size_t cls = heapClassOf(size);
  auto* b = static_cast<HeapBlock*>(p);
  HeapCache* const c = threadCache();
  if (!c) {
    HeapList single;
    pushBlock(single, b);
    single.count = 1;
    handOn(cls, single);
    return;
  }
  HeapList& list = c->lists[cls];
  pushBlock(list, b);
  if (++list.count >= 2 * kHeapBatch) handOnOlderBatch(cls);
}

// Keeps the batch most recently freed (still in this core's cache) and hands the older one on.
void handOnOlderBatch(std::size_t cls) noexcept {
  HeapList& list = t_heapCache->lists[cls];
  HeapBlock* last = list.head;
  for (uint32_t i = 1; i < kHeapBatch; ++i) last = last->next;
  const HeapList older{last->next, list.count - kHeapBatch};
  last->next = nullptr;
  list.count = kHeapBatch;
  handOn(cls, older);
}

bool heapIsPooled() noexcept { return pooled(); }

std::size_t heapReservedBytes() noexcept { return Heap::instance().reserved.load(std::memory_order_relaxed); }

}  // namespace clr::detail
