#pragma once
// The type-erased array runtime behind Arr<T>. An array is one pointer to its first element;
// the 16 bytes before it are a header whose first field (at first - 16) is the element count as
// a signed 32-bit integer. The rest of the header belongs to ArrImpl alone. A null pointer is
// the empty array; all operations take the storage slot (the address of that pointer) so that
// they can replace the storage.

#include <cstddef>
#include <cstdint>
#include <cstring>

// Element operations, one set per element type (see Arr<T>).
using ArrConstructOper = void (*)(void* dst, void* src, uint64_t count);  // copy or move into raw storage
using ArrDefaultOper = void (*)(void* dst, uint64_t count);               // default-construct in raw storage
using ArrDestructOper = void (*)(uint64_t count, void* first);
using ArrRelocateOper = void (*)(void* dst, void* src, uint64_t count, bool flag);

class ArrImpl {
 public:
  // Growth modes: 0 doubles the capacity, 1 grows by half, 2 reserves exactly what is asked and,
  // when an insertion finds no room, grows by half (at least to what the insertion needs).
  enum GrowthMode : int32_t { kDouble = 0, kHalf = 1, kExact = 2 };

  // Inserts `count` elements at `pos` (-1 appends). With `construct` null the new elements are
  // default-constructed with `defaultConstruct` (or left as zero bytes when that is null too);
  // otherwise `construct` copies or moves `count` elements from `src`. Returns the first new element.
  // An append into reserved room (how conversions fill an array element by element) is done here,
  // inline, so that a caller's own element operation can be inlined with it: nothing moves and
  // nothing is allocated. Only arguments that the general path accepts without a report take it.
  static void* insert(void** slot, ArrDefaultOper defaultConstruct, ArrConstructOper construct,
                      ArrRelocateOper relocate, void* src, int32_t pos, int32_t count, int32_t elemSize,
                      int32_t growthMode) {
    char* first = static_cast<char*>(*slot);
    if (first) [[likely]] {
      const int32_t n = headerField(first, kCountOffset);
      if ((pos == -1 || pos == n) && count > 0 && count <= headerField(first, kCapacityOffset) - n &&
          elemSize == headerField(first, kElemSizeOffset) && (src || !construct) && growthMode >= kDouble &&
          growthMode <= kExact) [[likely]] {
        char* at = first + size_t(n) * size_t(elemSize);
        if (construct)
          construct(at, src, uint64_t(count));
        else if (defaultConstruct)
          defaultConstruct(at, uint64_t(count));
        else
          std::memset(at, 0, size_t(count) * size_t(elemSize));
        headerField(first, kCountOffset) = n + count;
        return at;
      }
    }
    return insertGeneral(slot, defaultConstruct, construct, relocate, src, pos, count, elemSize, growthMode);
  }
  // Destroys `count` elements from `pos` (-1: the last `count`) and closes the gap.
  static void remove(void** slot, ArrDestructOper destroy, ArrRelocateOper relocate, int32_t pos,
                     int32_t count);
  // Ensures room for `n` elements in total.
  static void reserve(void** slot, ArrRelocateOper relocate, int32_t n, int32_t elemSize, int32_t growthMode);
  // Replaces the storage with a copy of the array whose first element is `srcFirst` (null: empty).
  // Returns the new first element.
  static void* copy(void** slot, ArrConstructOper copy, ArrDestructOper destroy, ArrRelocateOper relocate,
                    const void* srcFirst);
  // Destroys every element and frees the storage; the slot becomes null.
  static void destroy(void** slot, ArrDestructOper destroy);
  // One past the last element (null for null storage), the last element (null when empty).
  static void* end(const void* first);
  static void* last(const void* first);
  // Whether the storage may be moved bitwise to another array; null storage is relocatable.
  static bool relocatable(const void* first);

  static int32_t count(const void* first) {
    return first ? *reinterpret_cast<const int32_t*>(static_cast<const char*>(first) - 16) : 0;
  }
  // Capacity in elements (0 for null storage), for tests.
  static int32_t capacity(const void* first);
  // Marks existing storage as not relocatable (or relocatable again), so tests can reach the
  // checks of callers that must not move such storage; nothing for null storage.
  static void setRelocatable(void* first, bool relocatable);

 private:
  // The header fields the inline append reads, as byte offsets before the first element.
  static constexpr int kCountOffset = 16, kCapacityOffset = 12, kElemSizeOffset = 8;
  static int32_t& headerField(char* first, int offset) noexcept {
    return *reinterpret_cast<int32_t*>(first - offset);
  }
  // Every other insertion, and any argument that needs a report.
  static void* insertGeneral(void** slot, ArrDefaultOper defaultConstruct, ArrConstructOper construct,
                             ArrRelocateOper relocate, void* src, int32_t pos, int32_t count,
                             int32_t elemSize, int32_t growthMode);
};
