#pragma once
// Raw allocation of the base library, and its pooled allocator of tree nodes.

#include <cstddef>
#include <cstdint>

namespace Allor {

template <int N>
struct AlloType {};

struct Native {
  // count * size bytes, aligned for any scalar; throws std::bad_alloc on failure.
  static void* allo(size_t count, size_t size, const void* hint);
  static void deallo(void* p) noexcept;
};

// Live allocations of allo() not yet returned, for leak checks in tests.
int64_t liveNativeAllocations() noexcept;

}  // namespace Allor

class TreeNodeAllocator {
 public:
  // Nodes of one size come from pools of that size; deallocate needs only the pointer.
  static void* allocate(size_t count, size_t nodeSize, const void* hint);
  static void deallocate(void* node) noexcept;
  static size_t max_allocations(size_t nodeSize) noexcept;
  // Nodes handed out and not yet returned, for leak checks in tests.
  static int64_t liveNodes() noexcept;
};
