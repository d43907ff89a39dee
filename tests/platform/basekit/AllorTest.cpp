/*
 * Checks two allocators through their counters of live blocks: Allor::Native for general blocks
 * and TreeNodeAllocator for nodes that are reused by size. Each counting test notes the counter
 * first and expects it back at that value once its blocks are returned. Requests that cannot be
 * met must throw and leave the count alone.
 */
#include <basekit/Allor.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <vector>

namespace {

TEST(AllorTest, NativeAllocationsAreCountedAndAligned) {
  const int64_t base = Allor::liveNativeAllocations();
  void* a = Allor::Native::allo(3, 24, nullptr);
  void* b = Allor::Native::allo(0, 8, nullptr);  // a zero-byte request still gives a block
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % alignof(std::max_align_t), 0u);
  // The block was asked for as 3 elements of 24 bytes, so all 72 bytes must be writable.
  std::memset(a, 0xAB, 72);
  EXPECT_EQ(Allor::liveNativeAllocations(), base + 2);
  Allor::Native::deallo(a);
  Allor::Native::deallo(b);
  // Releasing null is accepted and must not lower the count.
  Allor::Native::deallo(nullptr);
  EXPECT_EQ(Allor::liveNativeAllocations(), base);
}

TEST(AllorTest, ImpossibleRequestsThrowBadAlloc) {
  const int64_t base = Allor::liveNativeAllocations();
  EXPECT_THROW(Allor::Native::allo(SIZE_MAX / 2, 4, nullptr), std::bad_alloc);  // count * size overflows
  // One element of 2^50 bytes does not overflow the multiplication, so this request must be
  // refused for its size alone.
  EXPECT_THROW(Allor::Native::allo(1, size_t(1) << 50, nullptr), std::bad_alloc);
  EXPECT_THROW(TreeNodeAllocator::allocate(SIZE_MAX / 2, 64, nullptr), std::bad_alloc);
  EXPECT_EQ(Allor::liveNativeAllocations(), base);
}

TEST(TreeNodeAllocatorTest, FreedNodesAreReusedBySize) {
  const int64_t base = TreeNodeAllocator::liveNodes();
  void* a = TreeNodeAllocator::allocate(1, 40, nullptr);
  void* b = TreeNodeAllocator::allocate(1, 40, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base + 2);
  TreeNodeAllocator::deallocate(a);
  // The freed 40-byte node is available at this point, but a 200-byte request must not receive it.
  // The next 40-byte request gets it back.
  void* other = TreeNodeAllocator::allocate(1, 200, nullptr);
  EXPECT_NE(other, a);  // another size, another pool
  void* again = TreeNodeAllocator::allocate(1, 40, nullptr);
  EXPECT_EQ(again, a);
  // The live nodes are b, other and again; a was released and its address now belongs to again.
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base + 3);
  for (void* p : {b, other, again}) TreeNodeAllocator::deallocate(p);
  TreeNodeAllocator::deallocate(nullptr);
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base);
}

// Nodes of every size class, many at once: distinct, aligned, writable in full.
TEST(TreeNodeAllocatorTest, ManyNodesOfManySizes) {
  const int64_t base = TreeNodeAllocator::liveNodes();
  std::vector<std::pair<void*, size_t>> nodes;
  std::set<void*> distinct;
  for (size_t size : {1u, 16u, 17u, 48u, 100u, 4096u, 4097u, 100000u}) {
    // Sizes up to 4096 get 3000 nodes each and larger ones 10, since 3000 / 300 is 10. That makes
    // 18020 nodes alive together.
    for (int i = 0; i < 3000 / int(size > 4096 ? 300 : 1); ++i) {
      void* p = TreeNodeAllocator::allocate(1, size, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
      // The fill is the low byte of the size, for example 0x01 for 4097 and 0xA0 for 100000.
      std::memset(p, int(size & 0xFF), size);
      nodes.emplace_back(p, size);
      distinct.insert(p);
    }
  }
  EXPECT_EQ(distinct.size(), nodes.size());
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base + int64_t(nodes.size()));
  for (auto& [p, size] : nodes) {
    // The last byte is read after all nodes were filled, so a node overlapped by one with a
    // different fill value is noticed.
    EXPECT_EQ(static_cast<unsigned char*>(p)[size - 1], (size & 0xFF));
    TreeNodeAllocator::deallocate(p);
  }
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base);
}

TEST(TreeNodeAllocatorTest, MaxAllocations) {
  // The limit for small nodes must not be confined to a 32-bit count.
  EXPECT_GT(TreeNodeAllocator::max_allocations(40), size_t(UINT32_MAX));
  EXPECT_GE(TreeNodeAllocator::max_allocations(40), TreeNodeAllocator::max_allocations(400));
  EXPECT_GE(TreeNodeAllocator::max_allocations(size_t(1) << 40), 1u);
}

}  // namespace
