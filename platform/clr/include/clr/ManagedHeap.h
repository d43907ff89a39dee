#pragma once
// The managed heap's per-thread lists, inline so that making and freeing a small managed object
// costs a few instructions and no call (the rest is in Heap.cpp). Each thread allocates from and
// frees into lists of its own, one per class of block sizes; whole batches move between threads.

#include <cstddef>
#include <cstdint>

namespace clr::detail {

inline constexpr std::size_t kHeapGranule = 16;
inline constexpr std::size_t kHeapClasses = 16;  // blocks of 16 to 256 bytes
inline constexpr std::size_t kHeapLargest = kHeapGranule * kHeapClasses;
// A thread keeps up to two batches of a class before it hands the older one on.
inline constexpr uint32_t kHeapBatch = 64;

// The class of a block of `size` bytes (1 to kHeapLargest).
constexpr std::size_t heapClassOf(std::size_t size) noexcept { return (size - 1) / kHeapGranule; }

// A free block links to the next one and to the one kHeapAhead places further down, so that an
// allocation can start fetching a block that many allocations early: objects of one size class
// are often made in pairs (a proxy and its weak pointer), where the next block alone would come
// too late. The far link only ever feeds a prefetch: once stale it points at another block of the
// heap, whose memory is never returned, and costs a useless fetch at most.
struct HeapBlock {
  HeapBlock* next;
  HeapBlock* ahead;
};

inline constexpr uint32_t kHeapAhead = 4;

struct HeapList {
  HeapBlock* head = nullptr;
  uint32_t count = 0;
  uint32_t pushes = 0;
  // The blocks of the last kHeapAhead pushes: slot pushes % kHeapAhead holds the one a new block's
  // far link names.
  HeapBlock* recent[kHeapAhead] = {};
};

struct HeapCache {
  HeapList lists[kHeapClasses];
};

// The thread's lists, made on its first use of the heap (null before, and always when the heap is
// off) and handed back at its exit. Initial-exec, one offset from the thread pointer: the dynamic
// model's call on every allocation and free costs finalization a tenth of its throughput. A
// library loaded with dlopen gets its static TLS from the loader's small surplus (some 1.6 KB,
// shared by every such library), so this library keeps only words there, and its lists live on
// the heap.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local HeapCache* t_heapCache;

void* allocateSlow(std::size_t size);
void freeSlow(void* p, std::size_t size) noexcept;
void handOnOlderBatch(std::size_t cls) noexcept;

// Whether managed objects come from the managed heap's own lists (else from the C++ allocator).
bool heapIsPooled() noexcept;
// The bytes the managed heap has taken from the C++ allocator for its lists so far.
std::size_t heapReservedBytes() noexcept;

// Links b on top of the list; the caller counts it.
inline void pushBlock(HeapList& list, HeapBlock* b) noexcept {
  HeapBlock*& slot = list.recent[list.pushes++ % kHeapAhead];
  b->next = list.head;
  b->ahead = slot;
  slot = b;
  list.head = b;
}

inline void* allocateObject(std::size_t size) {
  HeapCache* const cache = t_heapCache;
  if (size <= kHeapLargest && cache) [[likely]] {
    HeapList& list = cache->lists[heapClassOf(size)];
    if (HeapBlock* b = list.head) [[likely]] {
      list.head = b->next;
      --list.count;
      // Blocks often come back from the finalizer thread's core: fetch the next ones early.
      __builtin_prefetch(list.head, 1);
      __builtin_prefetch(b->ahead, 1);
      return b;
    }
  }
  return allocateSlow(size);
}

inline void freeObject(void* p, std::size_t size) noexcept {
  HeapCache* const cache = t_heapCache;
  // Null only from an explicit call: a delete-expression never passes one, but a list must never
  // take it.
  if (size > kHeapLargest || !cache || !p) [[unlikely]] {
    freeSlow(p, size);
    return;
  }
  const std::size_t cls = heapClassOf(size);
  HeapList& list = cache->lists[cls];
  pushBlock(list, static_cast<HeapBlock*>(p));
  if (++list.count >= 2 * kHeapBatch) [[unlikely]]
    handOnOlderBatch(cls);
}

}  // namespace clr::detail
