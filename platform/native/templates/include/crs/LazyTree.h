#pragma once
// The lazy container layer under crs_impl::Set and crs::Map: one pointer to a tree that exists
// only after the first insertion, so an empty container costs no allocation. Iterators made
// before the tree exists keep comparing correctly once it does.

#include <cstddef>
#include <cstdint>
#include <new>

#include <basekit/Allor.h>

namespace crs {

template <class T, class Kind>
class allocator;

// The tree object itself comes from the base library's general allocator.
template <class T>
class allocator<T, Allor::AlloType<0>> {
 public:
  static_assert(alignof(T) <= alignof(std::max_align_t));

  T* allocate() { return static_cast<T*>(Allor::Native::allo(1, sizeof(T), nullptr)); }
  void deallocate(T* p) noexcept { Allor::Native::deallo(p); }
};

// Holds the tree pointer beside the allocator, which takes no room.
template <class Alloc, class Ptr>
class _LazyTreeAllocWrapper : private Alloc {
 public:
  _LazyTreeAllocWrapper() noexcept : _ptr(nullptr) {}
  ~_LazyTreeAllocWrapper() {}

 protected:
  Alloc& _getAlloc() noexcept { return *this; }

  Ptr _ptr;
};

template <class Tree, class Alloc>
class _LazyTree;

// A lazy iterator names the container's tree-pointer field and no node; a plain one names a node.
template <class Tree>
class _LazyTreeIteratorBase {
 public:
  friend bool operator==(const _LazyTreeIteratorBase& a, const _LazyTreeIteratorBase& b) noexcept {
    if (a._lazy && b._lazy) return a._lazy == b._lazy;
    if (a._lazy) return *a._lazy && b._it == (*a._lazy)->end();
    if (b._lazy) return *b._lazy && a._it == (*b._lazy)->end();
    return a._it == b._it;
  }

 protected:
  _LazyTreeIteratorBase() noexcept = default;
  explicit _LazyTreeIteratorBase(Tree* const* lazy) noexcept : _lazy(lazy) {}
  explicit _LazyTreeIteratorBase(typename Tree::iterator it) noexcept : _it(it) {}

  Tree* const* _lazy = nullptr;
  typename Tree::iterator _it{};
};

template <class Tree>
class _LazyTreeIterator : public _LazyTreeIteratorBase<Tree> {
 public:
  using value_type = typename Tree::value_type;
  using reference = typename Tree::iterator::reference;

  _LazyTreeIterator() noexcept = default;

  reference operator*() const { return *this->_it; }
  _LazyTreeIterator& operator++() {
    ++this->_it;
    return *this;
  }

 private:
  template <class, class>
  friend class _LazyTree;
  template <class>
  friend class _LazyTreeConstIterator;
  using _LazyTreeIteratorBase<Tree>::_LazyTreeIteratorBase;
};

template <class Tree>
class _LazyTreeConstIterator : public _LazyTreeIteratorBase<Tree> {
 public:
  using value_type = typename Tree::value_type;
  using reference = const value_type&;

  _LazyTreeConstIterator() noexcept = default;
  _LazyTreeConstIterator(const _LazyTreeIterator<Tree>& other) noexcept
      : _LazyTreeIteratorBase<Tree>(other) {}

  reference operator*() const { return *this->_it; }
  _LazyTreeConstIterator& operator++() {
    ++this->_it;
    return *this;
  }

 private:
  template <class, class>
  friend class _LazyTree;
  using _LazyTreeIteratorBase<Tree>::_LazyTreeIteratorBase;
};

template <class Tree, class Alloc>
class _LazyTree : protected _LazyTreeAllocWrapper<Alloc, Tree*> {
 public:
  using iterator = _LazyTreeIterator<Tree>;
  using const_iterator = _LazyTreeConstIterator<Tree>;
  using size_type = uint32_t;

  _LazyTree() noexcept = default;
  _LazyTree(const _LazyTree&) = delete;
  _LazyTree& operator=(const _LazyTree&) = delete;
  ~_LazyTree() { _destroy(); }

  void _init() {
    if (!this->_ptr) this->_ptr = _create([](void* at) { return ::new (at) Tree(); });
  }

  void _init(const Tree& source) {
    if (!this->_ptr) this->_ptr = _create([&source](void* at) { return ::new (at) Tree(source); });
  }

  void _destroy() noexcept {
    if (Tree* tree = this->_ptr) {
      tree->~Tree();
      this->_getAlloc().deallocate(tree);
      this->_ptr = nullptr;
    }
  }

  bool _initialized() const noexcept { return this->_ptr != nullptr; }

  Tree& _tree() noexcept { return *this->_ptr; }
  const Tree& _tree() const noexcept { return *this->_ptr; }

  size_type size() const noexcept { return this->_ptr ? static_cast<size_type>(this->_ptr->size()) : 0; }

  iterator begin() noexcept { return this->_ptr ? iterator(this->_ptr->begin()) : iterator(&this->_ptr); }
  iterator end() noexcept { return this->_ptr ? iterator(this->_ptr->end()) : iterator(&this->_ptr); }
  const_iterator begin() const noexcept {
    return this->_ptr ? const_iterator(this->_ptr->begin()) : const_iterator(&this->_ptr);
  }
  const_iterator end() const noexcept {
    return this->_ptr ? const_iterator(this->_ptr->end()) : const_iterator(&this->_ptr);
  }

 protected:
  static iterator _plain(typename Tree::iterator it) noexcept { return iterator(it); }

 private:
  // A tree whose construction fails is returned at once: the container stays without one.
  template <class Construct>
  Tree* _create(Construct construct) {
    Tree* raw = this->_getAlloc().allocate();
    try {
      return construct(static_cast<void*>(raw));
    } catch (...) {
      this->_getAlloc().deallocate(raw);
      throw;
    }
  }
};

}  // namespace crs
