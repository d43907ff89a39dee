#include <basekit/ArrImpl.h>

#include <basekit/Allor.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

#include "Check.h"

// Storage: one Allor block holding the header and then `capacity` elements. The element size
// is kept in the header so that the operations given none (remove, copy, end) can address
// elements from the first one alone. Null operations fall back to plain bytes: no destruction,
// memmove for relocation, memcpy for copies.
namespace {

struct Header {
  int32_t count;     // read by Arr<T> at first - 16
  int32_t capacity;  // elements the block has room for
  int32_t elemSize;  // bytes per element
  uint32_t flags;
};
static_assert(sizeof(Header) == 16);
// ArrImpl::insert reads these inline.
static_assert(offsetof(Header, count) == 0 && offsetof(Header, capacity) == 4 &&
              offsetof(Header, elemSize) == 8);
constexpr uint32_t kNotRelocatable = 1;

Header* headerOf(const void* first) {
  return reinterpret_cast<Header*>(const_cast<char*>(static_cast<const char*>(first)) - sizeof(Header));
}

char* allocateStorage(int32_t capacity, int32_t elemSize) {
  // capacity and elemSize are below 2^31 each, so the product fits in 64 bits.
  const size_t bytes = sizeof(Header) + size_t(capacity) * size_t(elemSize);
  void* raw = Allor::Native::allo(1, bytes, nullptr);
  auto* header = ::new (raw) Header{0, capacity, elemSize, 0};
  return reinterpret_cast<char*>(header + 1);
}

void freeStorage(char* first) {
  Allor::Native::deallo(headerOf(first));
}

void relocateElements(ArrRelocateOper relocate, char* dst, char* src, int64_t count, int32_t elemSize,
                      bool overlapping) {
  if (count <= 0 || dst == src) return;
  if (relocate)
    relocate(dst, src, uint64_t(count), overlapping);
  else
    std::memmove(dst, src, size_t(count) * size_t(elemSize));
}

int32_t grownCapacity(int32_t capacity, int64_t needed, int32_t growthMode) {
  int64_t grown = growthMode == ArrImpl::kDouble ? int64_t(capacity) * 2 : int64_t(capacity) + capacity / 2;
  if (grown < needed) grown = needed;
  if (grown > std::numeric_limits<int32_t>::max()) grown = std::numeric_limits<int32_t>::max();
  return int32_t(grown);
}

bool knownGrowthMode(int32_t growthMode) {
  return growthMode == ArrImpl::kDouble || growthMode == ArrImpl::kHalf || growthMode == ArrImpl::kExact;
}

void constructNew(char* at, ArrDefaultOper defaultConstruct, ArrConstructOper construct, void* src,
                  int32_t count, int32_t elemSize) {
  if (construct)
    construct(at, src, uint64_t(count));
  else if (defaultConstruct)
    defaultConstruct(at, uint64_t(count));
  else
    std::memset(at, 0, size_t(count) * size_t(elemSize));
}

}  // namespace

void* ArrImpl::insertGeneral(void** slot, ArrDefaultOper defaultConstruct, ArrConstructOper construct,
                             ArrRelocateOper relocate, void* src, int32_t pos, int32_t count,
                             int32_t elemSize, int32_t growthMode) {
  char* first = static_cast<char*>(*slot);
  const int32_t n = ArrImpl::count(first);
  if (pos == -1) pos = n;
  if (!BASEKIT_CHECK(count >= 0 && elemSize > 0 && pos >= 0 && pos <= n)) return nullptr;
  if (!BASEKIT_CHECK(!first || headerOf(first)->elemSize == elemSize)) return nullptr;
  // Zero elements read nothing, so they need no source.
  if (!BASEKIT_CHECK(!construct || src || count == 0)) return nullptr;
  if (!BASEKIT_CHECK(knownGrowthMode(growthMode))) growthMode = kHalf;
  const size_t es = size_t(elemSize);
  if (count == 0) return first ? first + size_t(pos) * es : nullptr;

  const int64_t needed = int64_t(n) + count;
  if (needed > std::numeric_limits<int32_t>::max()) throw std::bad_array_new_length();
  const int32_t tail = n - pos;

  // A source run of this array's own elements that starts before the insertion point and ends
  // after it would be half moved by the relocation of the tail: it is read before anything moves,
  // into new storage, as when the array grows. (Addresses compared as integers: the source is
  // usually another object.)
  const uintptr_t srcAddress = reinterpret_cast<uintptr_t>(src);
  const uintptr_t atAddress = reinterpret_cast<uintptr_t>(first) + size_t(pos) * es;
  const bool sourceCrossesInsertion = construct && first && srcAddress >= reinterpret_cast<uintptr_t>(first) &&
                                      srcAddress < atAddress && srcAddress + size_t(count) * es > atAddress;
  if (first && needed <= headerOf(first)->capacity && !sourceCrossesInsertion) {
    char* at = first + size_t(pos) * es;
    char* srcBytes = static_cast<char*>(src);
    // A source inside the tail moves with it.
    if (srcBytes >= at && srcBytes < first + size_t(n) * es) srcBytes += size_t(count) * es;
    relocateElements(relocate, at + size_t(count) * es, at, tail, elemSize, true);
    try {
      constructNew(at, defaultConstruct, construct, srcBytes, count, elemSize);
    } catch (...) {
      relocateElements(relocate, at, at + size_t(count) * es, tail, elemSize, true);
      throw;
    }
    headerOf(first)->count = int32_t(needed);
    return at;
  }

  // New storage first: the old one, and a source inside it, stay intact until the new
  // elements exist, so any failure leaves the array as it was.
  char* fresh =
      allocateStorage(grownCapacity(first ? headerOf(first)->capacity : 0, needed, growthMode), elemSize);
  char* at = fresh + size_t(pos) * es;
  try {
    constructNew(at, defaultConstruct, construct, src, count, elemSize);
  } catch (...) {
    freeStorage(fresh);
    throw;
  }
  if (first) {
    relocateElements(relocate, fresh, first, pos, elemSize, false);
    relocateElements(relocate, at + size_t(count) * es, first + size_t(pos) * es, tail, elemSize, false);
    freeStorage(first);
  }
  headerOf(fresh)->count = int32_t(needed);
  *slot = fresh;
  return at;
}

void ArrImpl::remove(void** slot, ArrDestructOper destroy, ArrRelocateOper relocate, int32_t pos,
                     int32_t count) {
  char* first = static_cast<char*>(*slot);
  const int32_t n = ArrImpl::count(first);
  if (count == 0) return;
  // The count is checked before n - count is formed, which a negative one would overflow.
  if (!BASEKIT_CHECK(count > 0 && count <= n)) return;
  if (pos == -1) pos = n - count;
  if (!BASEKIT_CHECK(pos >= 0 && count <= n - pos)) return;
  const int32_t elemSize = headerOf(first)->elemSize;
  const size_t es = size_t(elemSize);
  char* at = first + size_t(pos) * es;
  if (destroy) destroy(uint64_t(count), at);
  relocateElements(relocate, at, at + size_t(count) * es, n - pos - count, elemSize, true);
  headerOf(first)->count = n - count;
}

void ArrImpl::reserve(void** slot, ArrRelocateOper relocate, int32_t n, int32_t elemSize,
                      int32_t growthMode) {
  char* first = static_cast<char*>(*slot);
  const int32_t capacity = ArrImpl::capacity(first);
  if (n <= capacity) return;
  if (!BASEKIT_CHECK(elemSize > 0 && (!first || headerOf(first)->elemSize == elemSize))) return;
  if (!BASEKIT_CHECK(knownGrowthMode(growthMode))) growthMode = kHalf;
  const int32_t newCapacity = growthMode == kExact ? n : grownCapacity(capacity, n, growthMode);
  char* fresh = allocateStorage(newCapacity, elemSize);
  if (first) {
    const int32_t count = headerOf(first)->count;
    relocateElements(relocate, fresh, first, count, elemSize, false);
    headerOf(fresh)->count = count;
    freeStorage(first);
  }
  *slot = fresh;
}

void* ArrImpl::copy(void** slot, ArrConstructOper copy, ArrDestructOper destroy, ArrRelocateOper /*relocate*/,
                    const void* srcFirst) {
  char* first = static_cast<char*>(*slot);
  if (srcFirst == first) return first;
  const int32_t n = count(srcFirst);
  char* fresh = nullptr;
  if (n > 0) {
    const int32_t elemSize = headerOf(srcFirst)->elemSize;
    // Exactly the source's count: a copy is usually read, not grown.
    fresh = allocateStorage(n, elemSize);
    try {
      if (copy)
        copy(fresh, const_cast<void*>(srcFirst), uint64_t(n));
      else
        std::memcpy(fresh, srcFirst, size_t(n) * size_t(elemSize));
    } catch (...) {
      freeStorage(fresh);
      throw;
    }
    headerOf(fresh)->count = n;
  }
  if (first) {
    const int32_t oldCount = headerOf(first)->count;
    if (destroy && oldCount > 0) destroy(uint64_t(oldCount), first);
    freeStorage(first);
  }
  *slot = fresh;
  return fresh;
}

void ArrImpl::destroy(void** slot, ArrDestructOper destroy) {
  char* first = static_cast<char*>(*slot);
  if (!first) return;
  const int32_t n = headerOf(first)->count;
  if (destroy && n > 0) destroy(uint64_t(n), first);
  freeStorage(first);
  *slot = nullptr;
}

void* ArrImpl::end(const void* first) {
  if (!first) return nullptr;
  const Header* h = headerOf(first);
  return const_cast<char*>(static_cast<const char*>(first)) + size_t(h->count) * size_t(h->elemSize);
}

void* ArrImpl::last(const void* first) {
  if (!first) return nullptr;
  const Header* h = headerOf(first);
  if (h->count == 0) return nullptr;
  return const_cast<char*>(static_cast<const char*>(first)) + size_t(h->count - 1) * size_t(h->elemSize);
}

bool ArrImpl::relocatable(const void* first) {
  return !first || !(headerOf(first)->flags & kNotRelocatable);
}

int32_t ArrImpl::capacity(const void* first) {
  return first ? headerOf(first)->capacity : 0;
}

void ArrImpl::setRelocatable(void* first, bool relocatable) {
  if (!first) return;
  Header* h = headerOf(first);
  h->flags = relocatable ? (h->flags & ~kNotRelocatable) : (h->flags | kNotRelocatable);
}
