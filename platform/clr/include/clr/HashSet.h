/*
 * Wraps std::unordered_set as a managed set whose enumeration follows the hash table's order, not
 * the order of insertion. Changes to the contents advance a version counter. An enumerator copies
 * the counter when it is created and compares it before using its iterator, so a changed set makes
 * it throw.
 */
#pragma once
// System.Collections.Generic.HashSet<E>: elements compared with the runtime's default equality
// (Equals/GetHashCode of managed objects, null allowed once; string values; numbers by value).

#include <clr/ICollection.h>

#include <cstdint>
#include <unordered_set>

namespace clr {

template <class E>
class HashSet final : public ISet<E> {
 public:
  using element_type = element_t<E>;

  HashSet() = default;

  int32_t get_Count() const noexcept override { return static_cast<int32_t>(m_items.size()); }
  bool get_IsReadOnly() const noexcept override { return false; }

  void Add(const element_type& item) override {
    // Only a real insertion counts as a change: adding 5 twice advances the version once, and an
    // enumerator made between the two calls keeps working.
    if (m_items.insert(item).second) ++m_version;
  }
  void Add(element_type&& item) {
    if (m_items.insert(std::move(item)).second) ++m_version;
  }
  void Clear() override {
    // Clearing an empty set changes nothing, so running enumerators stay valid.
    if (m_items.empty()) return;
    m_items.clear();
    ++m_version;
  }
  bool Contains(const element_type& item) const override { return m_items.find(item) != m_items.end(); }
  bool Remove(const element_type& item) override {
    if (m_items.erase(item) == 0) return false;
    ++m_version;
    return true;
  }

  Ref<IEnumerator<E>> GetEnumerator() const override { return gcnew<Enumerator>(this); }

 private:
  using Items = std::unordered_set<element_type, detail::DefaultHasher<element_type>,
                                   detail::DefaultEqualTo<element_type>>;

  class Enumerator final : public IEnumerator<E> {
   public:
    explicit Enumerator(const HashSet* set)
        : m_set(set), m_version(set->m_version), m_next(set->m_items.begin()) {}
    bool MoveNext() override {
      const HashSet& set = *m_set.get();
      // Checked first: after a change m_next may no longer be valid.
      if (m_version != set.m_version) detail::throwCollectionModified();
      if (m_next != set.m_items.end()) {
        m_current = *m_next;
        ++m_next;
        return true;
      }
      // Past the end Current returns to the default value, which also drops a handle it held.
      m_current = element_type();
      return false;
    }
    const element_type& get_Current() const noexcept override { return m_current; }
    void Reset() override {
      if (m_version != m_set.get()->m_version) detail::throwCollectionModified();
      m_next = m_set.get()->m_items.begin();
      m_current = element_type();
    }
    void Dispose() override {}

   private:
    // The counted handle keeps the set alive, and with it the table m_next points into.
    Ref<const HashSet> m_set;
    uint32_t m_version;
    typename Items::const_iterator m_next;
    element_type m_current{};
  };

  Items m_items;
  uint32_t m_version = 0;
};

}  // namespace clr
