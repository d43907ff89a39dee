#pragma once
// tnallc<T>: node allocator of the lazily allocated ordered trees. Nodes come one at a time from
// the base library's pooled tree-node allocator; sizes are unsigned 32-bit counts.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include <basekit/Allor.h>
#include <basekit/Debug.h>

template <class T>
class tnallc {
 public:
  using value_type = T;
  using size_type = uint32_t;

  template <class U>
  struct rebind {
    using other = tnallc<U>;
  };

  tnallc() noexcept = default;
  template <class U>
  tnallc(const tnallc<U>&) noexcept {}

  // The pool hands out single nodes; a larger request is reported and still served.
  T* allocate(size_type count, const void* hint = nullptr) {
    if (count != 1) dbgCrash("Assertion failed: line %d of %s\n", __LINE__, L"" __FILE__);
    return static_cast<T*>(TreeNodeAllocator::allocate(count, sizeof(T), hint));
  }

  void deallocate(T* node, size_type count) noexcept { TreeNodeAllocator::deallocate(node); }

  size_type max_size() const noexcept {
    const size_t most = TreeNodeAllocator::max_allocations(sizeof(T));
    return most >= 4294967295u ? 4294967295u : static_cast<size_type>(most);
  }

  template <class U, class... Args>
  void construct(U* slot, Args&&... args) {
    ::new (static_cast<void*>(slot)) U(std::forward<Args>(args)...);
  }

  // The trees' elements are trivially destructible, so this costs nothing for them.
  template <class U>
  void destroy(U* slot) noexcept {
    slot->~U();
  }

  template <class U>
  bool operator==(const tnallc<U>&) const noexcept {
    return true;
  }
};
