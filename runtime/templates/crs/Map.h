#pragma once
// crs::Map<K, V>: the base library's lazily allocated ordered map over the standard ordered map,
// with nodes from tnallc.

#include <functional>
#include <map>
#include <utility>

#include <basekit/Allor.h>

#include <crs/LazyTree.h>
#include <tnallc.h>

namespace crs {

template <class K, class V>
class Map : public _LazyTree<
                std::map<K, V, std::less<K>, tnallc<std::pair<const K, V>>>,
                allocator<std::map<K, V, std::less<K>, tnallc<std::pair<const K, V>>>, Allor::AlloType<0>>> {
 public:
  Map() noexcept = default;

  // An absent key is inserted with a value-initialised V.
  V& operator[](const K& key) {
    this->_init();
    return this->_tree()[key];
  }
};

}  // namespace crs
