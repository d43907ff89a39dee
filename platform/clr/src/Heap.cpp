// The managed heap. The runtime allocates a managed object from its own heap in a few
// instructions and reclaims it without touching the thread that made it; the C++ allocator, fed
// objects that die on the finalizer thread, takes a lock and a slow path on nearly every
// allocation of the threads that made them. So small managed objects come from size-classed
// free lists: each thread allocates from and frees into its own lists, and whole batches of
// blocks move between threads through one shared list per class, under a lock taken once per
// batch. Memory the heap grew to stays with it for later objects, as the runtime's does.
//
// CLR_GC_HEAP=system (read before the first managed allocation) makes every managed object a
// block of the C++ allocator again, for tools that check each allocation (valgrind); the
// AddressSanitizer builds always do so.

#include <clr/Object.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define CLR_HEAP_SYSTEM_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLR_HEAP_SYSTEM_ONLY 1
#endif
#endif

namespace clr::detail {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 16;  // blocks of 16 to 256 bytes
constexpr std::size_t kLargest = kGranule * kClasses;
// Blocks handed between a thread and the shared lists at once. A thread keeps up to two
// batches of each class before it hands one on.
constexpr uint32_t kBatch = 64;

constexpr std::size_t classOf(std::size_t size) noexcept { return (size - 1) / kGranule; }
constexpr std::size_t blockSize(std::size_t cls) noexcept { return (cls + 1) * kGranule; }

struct Block {
  Block* next;
};

struct List {
  Block* head = nullptr;
  uint32_t count = 0;
};

struct Shared {
  std::mutex mutex;
  std::vector<List> batches;
};

// Never destroyed: threads and the finalizer free managed objects until the process ends.
struct Heap {
  Shared shared[kClasses];
  std::mutex growMutex;
  std::vector<void*> runs;  // every run carved so far, so that tools see the memory as reachable
  std::atomic<std::size_t> reserved{0};

  static Heap& instance() {
    static Heap* heap = new Heap;
    return *heap;
  }
};

// Plain data, so that it needs no construction and every access is one thread-pointer offset.
enum class State : uint8_t {
  Fresh,   // nothing yet hands the lists back when the thread exits
  Hooked,  // the thread's exit hands them back
  Gone,    // the thread has exited: frees and allocations go to the shared lists directly
};
struct Cache {
  List lists[kClasses];
  State state;
};
[[gnu::tls_model("initial-exec")]] constinit thread_local Cache t_cache{};

enum class Mode : int { Undecided, Pooled, System };
std::atomic<Mode> g_mode{Mode::Undecided};

Mode decideMode() noexcept {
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

inline bool pooled() noexcept {
  Mode m = g_mode.load(std::memory_order_relaxed);
  if (m == Mode::Undecided) [[unlikely]]
    m = decideMode();
  return m == Mode::Pooled;
}

// Out of memory to record the batch, its blocks are lost to the heap (not to the process: their
// run stays recorded).
void handOn(std::size_t cls, List batch) noexcept {
  Shared& s = Heap::instance().shared[cls];
  std::lock_guard<std::mutex> lock(s.mutex);
  try {
    s.batches.push_back(batch);
  } catch (...) {
  }
}

void handBackAll(Cache& c) noexcept {
  for (std::size_t cls = 0; cls < kClasses; ++cls) {
    if (c.lists[cls].head) handOn(cls, c.lists[cls]);
    c.lists[cls] = List{};
  }
}

struct ExitHook {
  bool armed = false;
  ~ExitHook() {
    handBackAll(t_cache);
    t_cache.state = State::Gone;
  }
};
thread_local ExitHook t_exitHook;

void hook(Cache& c) noexcept {
  if (c.state != State::Fresh) return;
  c.state = State::Hooked;
  // The first use of a thread_local with a destructor registers the destructor for this thread.
  t_exitHook.armed = true;
}

bool takeShared(std::size_t cls, List& into) {
  Shared& s = Heap::instance().shared[cls];
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.batches.empty()) return false;
  into = s.batches.back();
  s.batches.pop_back();
  return true;
}

// A fresh run of one batch of blocks, threaded into a list.
List grow(std::size_t cls) {
  const std::size_t size = blockSize(cls);
  auto* run = static_cast<unsigned char*>(::operator new(size * kBatch));
  {
    Heap& heap = Heap::instance();
    std::lock_guard<std::mutex> lock(heap.growMutex);
    try {
      heap.runs.push_back(run);
    } catch (...) {
      ::operator delete(run);
      throw;
    }
    heap.reserved.fetch_add(size * kBatch, std::memory_order_relaxed);
  }
  List list;
  for (uint32_t i = kBatch; i-- > 0;) {
    auto* b = reinterpret_cast<Block*>(run + i * size);
    b->next = list.head;
    list.head = b;
  }
  list.count = kBatch;
  return list;
}

[[gnu::noinline]] void* refill(std::size_t cls) {
  Cache& c = t_cache;
  hook(c);
  List batch;
  if (!takeShared(cls, batch)) batch = grow(cls);
  Block* b = batch.head;
  batch.head = b->next;
  --batch.count;
  if (c.state == State::Gone) {
    // No list of this thread would be handed back again.
    if (batch.head) handOn(cls, batch);
  } else {
    c.lists[cls] = batch;
  }
  return b;
}

// Keeps the batch most recently freed (still in this core's cache) and hands the older one on.
[[gnu::noinline]] void overflow(std::size_t cls) noexcept {
  Cache& c = t_cache;
  List& list = c.lists[cls];
  Block* last = list.head;
  for (uint32_t i = 1; i < kBatch; ++i) last = last->next;
  List older{last->next, list.count - kBatch};
  last->next = nullptr;
  list.count = kBatch;
  handOn(cls, older);
}

// A thread's first free arms its exit hook; after its exit, blocks go to the shared lists.
[[gnu::noinline]] void freeSlow(Cache& c, std::size_t cls, Block* b) noexcept {
  if (c.state == State::Gone) {
    b->next = nullptr;
    handOn(cls, List{b, 1});
    return;
  }
  hook(c);
  List& list = c.lists[cls];
  b->next = list.head;
  list.head = b;
  if (++list.count >= 2 * kBatch) overflow(cls);
}

}  // namespace

void* allocateObject(std::size_t size) {
  if (size > kLargest || !pooled()) return ::operator new(size);
  const std::size_t cls = classOf(size);
  List& list = t_cache.lists[cls];
  if (Block* b = list.head) [[likely]] {
    list.head = b->next;
    --list.count;
    // Blocks often come back from the finalizer thread's core: fetch the next one early.
    __builtin_prefetch(list.head, 1);
    return b;
  }
  return refill(cls);
}

void freeObject(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size > kLargest || !pooled()) {
    ::operator delete(p, size);
    return;
  }
  const std::size_t cls = classOf(size);
  Cache& c = t_cache;
  auto* b = static_cast<Block*>(p);
  if (c.state != State::Hooked) [[unlikely]] {
    freeSlow(c, cls, b);
    return;
  }
  List& list = c.lists[cls];
  b->next = list.head;
  list.head = b;
  if (++list.count >= 2 * kBatch) [[unlikely]]
    overflow(cls);
}

bool heapIsPooled() noexcept { return pooled(); }

std::size_t heapReservedBytes() noexcept { return Heap::instance().reserved.load(std::memory_order_relaxed); }

}  // namespace clr::detail
