/*
 * Implements the managed list over a vector, with index checks in front of element access and a
 * version counter beside the elements. The mutating methods advance the counter, directly or
 * through RemoveAt. An enumerator remembers the value it started with and compares it on MoveNext
 * and Reset. Searches use the runtime's default equality, so Contains and Remove both rest on
 * IndexOf.
 */
#pragma once
// System.Collections.Generic.List<E>: a thin managed wrapper over std::vector. Enumerators fail
// with InvalidOperationException once the list changed under them, as the runtime's do.

#include <clr/ICollection.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace clr {

template <class E>
class List final : public IList<E> {
 public:
  using element_type = element_t<E>;

  List() = default;
  // Room for capacity elements before the first growth; negative throws
  // ArgumentOutOfRangeException ("capacity").
  explicit List(int32_t capacity) {
    // Checked before the cast, which would turn -1 into an enormous size.
    if (capacity < 0) detail::throwArgumentOutOfRange("capacity", "Non-negative number required.");
    m_items.reserve(static_cast<std::size_t>(capacity));
  }

  int32_t get_Capacity() const noexcept { return static_cast<int32_t>(m_items.capacity()); }
  int32_t get_Count() const noexcept override { return static_cast<int32_t>(m_items.size()); }
  bool get_IsReadOnly() const noexcept override { return false; }

  void Add(const element_type& item) override {
    m_items.push_back(item);
    ++m_version;
  }
  void Add(element_type&& item) {
    m_items.push_back(std::move(item));
    ++m_version;
  }
  void Clear() override {
    m_items.clear();
    // Advances even when the list was already empty, so enumerators fail after any Clear, unlike
    // those of HashSet.
    ++m_version;
  }
  bool Contains(const element_type& item) const override { return IndexOf(item) >= 0; }
  bool Remove(const element_type& item) override {
    // Only the first match goes: removing 3 from 3, 5, 3 leaves 5, 3.
    int32_t i = IndexOf(item);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
  }

  element_type get_Item(int32_t index) const override {
    checkIndex(index);
    return m_items[static_cast<std::size_t>(index)];
  }
  void set_Item(int32_t index, const element_type& value) override {
    checkIndex(index);
    m_items[static_cast<std::size_t>(index)] = value;
    // Replacing an element counts as a change too, although the size stays the same.
    ++m_version;
  }
  int32_t IndexOf(const element_type& item) const override {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
      if (detail::DefaultEquality<element_type>::Equals(item, m_items[i])) return static_cast<int32_t>(i);
    }
    return -1;
  }
  void Insert(int32_t index, const element_type& item) override {
    // An index equal to the count is allowed and appends; with three elements, 3 passes and 4
    // throws.
    if (index < 0 || static_cast<std::size_t>(index) > m_items.size()) {
      detail::throwArgumentOutOfRange("index", "Index must be within the bounds of the List.");
    }
    m_items.insert(m_items.begin() + index, item);
    ++m_version;
  }
  void RemoveAt(int32_t index) override {
    checkIndex(index);
    m_items.erase(m_items.begin() + index);
    ++m_version;
  }

  Ref<IEnumerator<E>> GetEnumerator() const override { return gcnew<Enumerator>(this); }

  // The elements in order, contiguous: for the conversion layer. Valid until the next change.
  const element_type* data() const noexcept requires(!std::is_same_v<element_type, bool>) {
    // A list of bool has no such pointer, because std::vector<bool> packs its elements into bits.
    return m_items.data();
  }
  std::size_t size() const noexcept { return m_items.size(); }

 private:
  class Enumerator final : public IEnumerator<E> {
   public:
    explicit Enumerator(const List* list) : m_list(list), m_version(list->m_version) {}
    bool MoveNext() override {
      const List& list = *m_list.get();
      if (m_version != list.m_version) detail::throwCollectionModified();
      if (m_next < list.m_items.size()) {
        // Current is a copy, so it stays readable even if the list changes before the next
        // MoveNext.
        m_current = list.m_items[m_next++];
        return true;
      }
      m_current = element_type();
      return false;
    }
    const element_type& get_Current() const noexcept override { return m_current; }
    void Reset() override {
      if (m_version != m_list.get()->m_version) detail::throwCollectionModified();
      m_next = 0;
      m_current = element_type();
    }
    void Dispose() override {}

   private:
    Ref<const List> m_list;
    uint32_t m_version;
    std::size_t m_next = 0;
    element_type m_current{};
  };

  void checkIndex(int32_t index) const {
    // The unsigned cast lets one comparison cover both ends: -1 becomes 4294967295 and fails like
    // an index that is too large. On an empty list index 0 fails as well.
    if (static_cast<uint32_t>(index) >= m_items.size()) detail::throwIndexOutOfRange();
  }

  std::vector<element_type> m_items;
  uint32_t m_version = 0;
};

}  // namespace clr
