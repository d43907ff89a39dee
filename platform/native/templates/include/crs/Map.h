#pragma once
// crs::Map<K, V>: the base library's lazily allocated ordered map over the standard ordered map,
// with nodes from tnallc.

#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include <basekit/Allor.h>

#include <crs/LazyTree.h>
#include <tnallc.h>

namespace crs {

template <class K, class V>
class Map : public _LazyTree<
                std::map<K, V, std::less<K>, tnallc<std::pair<const K, V>>>,
                allocator<std::map<K, V, std::less<K>, tnallc<std::pair<const K, V>>>, Allor::AlloType<0>>> {
  using Tree = std::map<K, V, std::less<K>, tnallc<std::pair<const K, V>>>;

 public:
  Map() noexcept = default;

  // An absent key is inserted with a value-initialised V. A present key, the common case of a
  // table filled once and read many times, costs one descent and no call: the insertion paths
  // are out of line.
  V& operator[](const K& key) {
    if (Tree* tree = this->_ptr) [[likely]] {
      const auto it = tree->lower_bound(key);
      if (it != tree->end() && !tree->key_comp()(key, it->first)) [[likely]]
        return it->second;
      return _insertBefore(*tree, it, key);
    }
    return _insertFirst(key);
  }

 private:
  [[gnu::noinline]] static V& _insertBefore(Tree& tree, typename Tree::iterator hint, const K& key) {
    return tree.emplace_hint(hint, std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>())
        ->second;
  }

  [[gnu::noinline]] V& _insertFirst(const K& key) {
    this->_init();
    return _insertBefore(this->_tree(), this->_tree().end(), key);
  }
};

}  // namespace crs
