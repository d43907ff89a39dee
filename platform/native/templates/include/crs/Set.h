#pragma once
// crs_impl::Set<T>: the base library's lazily allocated ordered set; its tree is the standard
// ordered set that native code shares, with nodes from tnallc.

#include <functional>
#include <set>
#include <utility>

#include <basekit/Allor.h>

#include <crs/LazyTree.h>
#include <tnallc.h>

namespace crs_impl {

template <class T, class Compare = std::less<T>, class Alloc = tnallc<T>>
class Set : public crs::_LazyTree<std::set<T, Compare, Alloc>,
                                  crs::allocator<std::set<T, Compare, Alloc>, Allor::AlloType<0>>> {
  using Tree = std::set<T, Compare, Alloc>;
  using Base = crs::_LazyTree<Tree, crs::allocator<Tree, Allor::AlloType<0>>>;

 public:
  using typename Base::const_iterator;
  using typename Base::iterator;

  Set() noexcept = default;

  // A source without a tree gives a copy without one.
  Set(const Set& other) {
    if (other._initialized()) this->_init(other._tree());
  }

  Set(Set&& other) noexcept {
    this->_ptr = other._ptr;
    other._ptr = nullptr;
  }

  Set& operator=(const Set&) = delete;

  ~Set() { this->_destroy(); }

  std::pair<iterator, bool> insert(const T& value) {
    this->_init();
    auto [at, inserted] = this->_tree().insert(value);
    return {Base::_plain(at), inserted};
  }
};

}  // namespace crs_impl
