#include <basekit/Allor.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BASEKIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BASEKIT_ASAN 1
#endif
#endif
#ifdef BASEKIT_ASAN
#include <sanitizer/asan_interface.h>
#define BASEKIT_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BASEKIT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BASEKIT_POISON(p, n) ((void)(p), (void)(n))
#define BASEKIT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Requests above this fail with std::bad_alloc before reaching malloc: they cannot succeed on
// the machines the application runs on, and the sanitizers abort on them instead of failing.
constexpr size_t kMaxAllocationBytes = size_t(1) << 39;

constinit std::atomic<int64_t> g_liveAllocations{0};
constinit std::atomic<int64_t> g_liveNodes{0};

}  // namespace

namespace Allor {

void* Native::allo(size_t count, size_t size, const void* /*hint*/) {
  if (size != 0 && count > kMaxAllocationBytes / size) throw std::bad_alloc();
  const size_t bytes = count * size;
  // malloc aligns for every fundamental type, which is what callers are promised.
  void* p = std::malloc(bytes ? bytes : 1);
  if (!p) throw std::bad_alloc();
  g_liveAllocations.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void Native::deallo(void* p) noexcept {
  if (!p) return;
  std::free(p);
  g_liveAllocations.fetch_sub(1, std::memory_order_relaxed);
}

int64_t liveNativeAllocations() noexcept {
  return g_liveAllocations.load(std::memory_order_relaxed);
}

}  // namespace Allor

// Nodes live in chunks aligned to their own size, whose first bytes name the pool, so a node's
// chunk (and pool) is found from its address alone. Nodes too large for a pool get a chunk of
// their own (pool null), returned to the system when the node is.
namespace {

constexpr size_t kChunkBytes = size_t(64) << 10;
constexpr size_t kChunkHeaderBytes = 16;
constexpr size_t kSlotGranule = 16;
constexpr size_t kMaxPooledSlot = 4096;
constexpr size_t kPoolCount = kMaxPooledSlot / kSlotGranule;
constexpr size_t kAddressSpaceBytes = size_t(1) << 47;

struct FreeSlot {
  FreeSlot* next;
};

struct Pool {
  std::mutex mutex;
  size_t slotBytes = 0;
  FreeSlot* freeList = nullptr;
  char* bump = nullptr;  // next never-used slot of the newest chunk
  char* bumpEnd = nullptr;
  char* chunks = nullptr;  // newest chunk; chunks are chained through their headers
};

struct ChunkHeader {
  Pool* pool;
  // The chain keeps every chunk reachable from its pool, also for a leak checker that does not
  // read the (poisoned) free slots.
  char* previousChunk;
};
static_assert(sizeof(ChunkHeader) <= kChunkHeaderBytes);

size_t slotBytesFor(size_t nodeBytes) noexcept {
  if (nodeBytes == 0) nodeBytes = 1;
  return (nodeBytes + kSlotGranule - 1) / kSlotGranule * kSlotGranule;
}

// Never destroyed: nodes may be returned by static destructors of any library.
Pool* pools() {
  static Pool* const all = [] {
    Pool* p = new Pool[kPoolCount];
    for (size_t i = 0; i < kPoolCount; ++i) p[i].slotBytes = (i + 1) * kSlotGranule;
    return p;
  }();
  return all;
}

char* newChunk(size_t bytes, Pool* pool) {
  void* raw = std::aligned_alloc(kChunkBytes, bytes);
  if (!raw) throw std::bad_alloc();
  ::new (raw) ChunkHeader{pool, pool ? pool->chunks : nullptr};
  if (pool) pool->chunks = static_cast<char*>(raw);
  return static_cast<char*>(raw);
}

void* allocateFromPool(Pool& pool) {
  std::lock_guard<std::mutex> lock(pool.mutex);
  if (FreeSlot* slot = pool.freeList) {
    BASEKIT_UNPOISON(slot, pool.slotBytes);
    pool.freeList = slot->next;
    return slot;
  }
  if (pool.bump == nullptr || size_t(pool.bumpEnd - pool.bump) < pool.slotBytes) {
    char* chunk = newChunk(kChunkBytes, &pool);
    pool.bump = chunk + kChunkHeaderBytes;
    pool.bumpEnd = chunk + kChunkBytes;
    BASEKIT_POISON(pool.bump, size_t(pool.bumpEnd - pool.bump));
  }
  char* slot = pool.bump;
  pool.bump += pool.slotBytes;
  BASEKIT_UNPOISON(slot, pool.slotBytes);
  return slot;
}

}  // namespace

void* TreeNodeAllocator::allocate(size_t count, size_t nodeSize, const void* /*hint*/) {
  if (count == 0) count = 1;
  if (nodeSize != 0 && count > kAddressSpaceBytes / nodeSize) throw std::bad_alloc();
  const size_t slotBytes = slotBytesFor(count * nodeSize);
  void* node;
  if (slotBytes <= kMaxPooledSlot) {
    node = allocateFromPool(pools()[slotBytes / kSlotGranule - 1]);
  } else {
    const size_t bytes = (kChunkHeaderBytes + slotBytes + kChunkBytes - 1) / kChunkBytes * kChunkBytes;
    node = newChunk(bytes, nullptr) + kChunkHeaderBytes;
  }
  g_liveNodes.fetch_add(1, std::memory_order_relaxed);
  return node;
}

void TreeNodeAllocator::deallocate(void* node) noexcept {
  if (!node) return;
  char* chunk = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(node) & ~uintptr_t(kChunkBytes - 1));
  Pool* pool = reinterpret_cast<ChunkHeader*>(chunk)->pool;
  g_liveNodes.fetch_sub(1, std::memory_order_relaxed);
  if (!pool) {
    std::free(chunk);
    return;
  }
  std::lock_guard<std::mutex> lock(pool->mutex);
  auto* slot = static_cast<FreeSlot*>(node);
  slot->next = pool->freeList;
  pool->freeList = slot;
  BASEKIT_POISON(slot, pool->slotBytes);
}

size_t TreeNodeAllocator::max_allocations(size_t nodeSize) noexcept {
  return kAddressSpaceBytes / slotBytesFor(nodeSize);
}

int64_t TreeNodeAllocator::liveNodes() noexcept {
  return g_liveNodes.load(std::memory_order_relaxed);
}
