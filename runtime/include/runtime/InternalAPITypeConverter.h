#pragma once
// The collection forms of InternalAPITypeConverter: managed lists and sets to native arrays,
// borrowed owning arrays and lazy sets, and native arrays and sets back to new managed lists and
// hash sets. Every element goes through the conversion of its own type pair, under the
// collection's descriptor; this adds the iteration, the sizing (once, from the source's count)
// and the null rule for the collection itself, whose failures name this header, the
// foundation's unit of the class.

#include <clr/HashSet.h>
#include <clr/IEnumerable.h>
#include <clr/List.h>

#include "runtime/Conversion.h"

#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace corebrix::conversion_detail {

// Growth mode of every array the conversion fills: reserve exactly, once.
inline constexpr int32_t kGrowthMode = 2;

template <class M>
inline constexpr bool is_iset = ManagedSet<M>;

// Every element of a managed collection, in its own order, through its enumerator (disposed at
// the end, also when f throws). The runtime's own List<E> is read from its contiguous storage
// instead: the same elements in the same order, without two virtual calls and a handle copy per
// element; its enumerator's Dispose does nothing, and nothing here changes the list.
template <class E, class M, class F>
inline void forEachElement(const clr::Ref<M>& c, F&& f) {
  if constexpr (requires(const clr::List<E>& l) { l.data(); }) {
    if (const auto* list = dynamic_cast<const clr::List<E>*>(c.get())) {
      const clr::element_t<E>* p = list->data();
      for (const clr::element_t<E>* end = p + list->size(); p != end; ++p) f(*p);
      return;
    }
  }
  for (const clr::element_t<E>& element : c) f(element);
}

// The null rule for a collection: whether a null one fails. Each form throws at its own site,
// named as InternalAPITypeConverter.
inline bool rejectsNull(const ArgDescriptor* d) noexcept {
  return d && !d->allowsNull();
}
inline constexpr std::string_view kCollections = "InternalAPITypeConverter";

// Elements copied from a proxy's native object into the array: a native class (not a pointer)
// whose pair is refclass.
template <class E, class T>
inline constexpr bool copied_element =
    std::is_class_v<T>&& std::is_same_v<conversion_tag_t<E, T>, _api_proxytype_tag_refclass>;

// A fresh native element for one conversion: the type's default value (a ScheduleFieldId holds
// -1 by default), a null pointer for pointers.
template <class T>
T freshElement() {
  if constexpr (std::is_pointer_v<T>)
    return nullptr;
  else
    return T();
}

}  // namespace corebrix::conversion_detail

// IList<E> to Arr<T>, sized once from the list's count.
template <class M, class T>
void InternalAPITypeConverter::ManagedToNative(const clr::Ref<M>& list, Arr<T>* n, const ArgDescriptor* d,
                                               _api_proxytype_tag_arr) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::list_element_t<M>;
  if (!list) [[unlikely]] {
    if (cd::rejectsNull(d)) throw corebrix::nullRejected(*d, cd::kCollections, __FILE__, __LINE__);
    return;
  }
  // One element's native form, a copy that the array keeps.
  auto convert = [&](const clr::element_t<E>& element) -> T {
    if constexpr (cd::copied_element<E, T>) {
      // The leaf lends the proxy's object; the array keeps a copy of it.
      using Leaf = corebrix::leaf_t<T>;
      const T* source = nullptr;
      if constexpr (requires(T * q) { Leaf::ManagedToNative(element, &q, d); }) {
        T* lent = nullptr;
        Leaf::ManagedToNative(element, &lent, d);
        source = lent;
      } else {
        Leaf::ManagedToNative(element, &source, d);
      }
      return source ? T(*source) : T();
    } else {
      T native = cd::freshElement<T>();
      ManagedToNative(element, &native, d, tag_t<E, T>{});
      return native;
    }
  };
  if constexpr (requires(const clr::List<E>& l) { l.data(); }) {
    // The runtime's own list: its count is exact, so the elements are converted straight into
    // reserved room and the array's count is written once, as for a reserved vector.
    if (const auto* contiguous = dynamic_cast<const clr::List<E>*>(list.get())) {
      const clr::element_t<E>* const elements = contiguous->data();
      const auto count = static_cast<int32_t>(contiguous->size());
      n->reserve(count, cd::kGrowthMode);
      if (count == 0) return;
      uint64_t made = 0;
      auto fill = [&](T* first, uint64_t k) {
        for (; made < k; ++made) ::new (static_cast<void*>(first + made)) T(convert(elements[made]));
      };
      try {
        n->appendFilled(count, fill, cd::kGrowthMode);
      } catch (...) {
        // The elements converted before the failure stay in the array: they are already in place,
        // in the reserved room, and only need counting.
        auto inPlace = [](T*, uint64_t) {};
        if (made) n->appendFilled(static_cast<int32_t>(made), inPlace, cd::kGrowthMode);
        throw;
      }
      return;
    }
  }
  // Any other list is read through its enumerator, which may yield a count of its own.
  n->reserve(list->get_Count(), cd::kGrowthMode);
  for (const clr::element_t<E>& element : list) n->appendOne(convert(element), cd::kGrowthMode);
}

// IList<P> to borrowed slots: the native member sees an owning array whose slots only borrow.
template <class M, class T>
void InternalAPITypeConverter::ManagedToNative(const clr::Ref<M>& list, OwnerArrRef<T>* n,
                                               const ArgDescriptor* d, _api_proxytype_tag_ownerarrref) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::list_element_t<M>;
  if (!list) [[unlikely]] {
    if (cd::rejectsNull(d)) throw corebrix::nullRejected(*d, cd::kCollections, __FILE__, __LINE__);
    return;
  }
  n->reserve(FriendOf<InternalAPITypeConverter>(), list->get_Count());
  cd::forEachElement<E>(list, [&](const clr::Ref<E>& element) {
    T* p = nullptr;
    corebrix::leaf_t<T>::ManagedToNative(element, &p, d);
    n->acquireOneRef(FriendOf<InternalAPITypeConverter>(), p);
  });
}

// ISet<ElementIdProxy> or ICollection<ElementIdProxy> to a lazy set; no reservation, and an
// empty collection leaves the set without a tree. A set and a collection are two forms, each
// with its own throw site.
template <class M, class T, class C, class A>
void InternalAPITypeConverter::ManagedToNative(const clr::Ref<M>& set, crs_impl::Set<T, C, A>* n,
                                               const ArgDescriptor* d, _api_proxytype_tag_set) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::collection_element_t<M>;
  if (!set) [[unlikely]] {
    if constexpr (cd::is_iset<M>) {
      if (cd::rejectsNull(d)) throw corebrix::nullRejected(*d, cd::kCollections, __FILE__, __LINE__);
    } else {
      if (cd::rejectsNull(d)) throw corebrix::nullRejected(*d, cd::kCollections, __FILE__, __LINE__);
    }
    return;
  }
  cd::forEachElement<E>(set, [&](const clr::element_t<E>& element) {
    T native = cd::freshElement<T>();
    ManagedToNative(element, &native, d, tag_t<E, T>{});
    (void)n->insert(native);
  });
}

// Arr<T> to a new List<E> of exactly the array's count, stored before any element is converted,
// in the array's order; a null pointer gives a null entry.
template <class T, class M>
void InternalAPITypeConverter::NativeToManaged(const Arr<T>& n, clr::Ref<M>& list, _api_proxytype_tag_arr) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::list_element_t<M>;
  clr::Ref<clr::List<E>> out = clr::gcnew<clr::List<E>>(n.size());
  list = out;
  clr::List<E>& target = *out.get();
  for (const T *p = n.begin(), *end = n.end(); p != end; ++p) {
    clr::element_t<E> entry{};
    if constexpr (cd::copied_element<E, T>)
      NativeToManaged(p, entry, _api_proxytype_tag_refclass{});
    else
      NativeToManaged(*p, entry, tag_t<E, T>{});
    target.Add(std::move(entry));
  }
}

// OwnerArr<T> to a new List<P>: each slot's object moves into a proxy that owns it, so the
// array deletes nothing afterwards. The owner form looks the creator up while the slot still
// holds the object, so a failure midway leaves the converted slots empty and the rest with the
// array, which deletes them as the failure unwinds.
template <class T, class M>
void InternalAPITypeConverter::NativeToManaged(OwnerArr<T>& n, clr::Ref<M>& list,
                                               _api_proxytype_tag_ownerarr) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::list_element_t<M>;
  clr::Ref<clr::List<E>> out = clr::gcnew<clr::List<E>>(n.size());
  list = out;
  clr::List<E>& target = *out.get();
  for (Owner<T>*slot = n.begin(), *end = n.end(); slot != end; ++slot) {
    clr::Ref<E> entry;
    if (*slot) NativeToManaged(*slot, entry, _api_proxytype_tag_owner{});
    target.Add(std::move(entry));
  }
}

// A read-only OwnerArr<T>: every entry borrows, the slots keep their objects.
template <class T, class M>
void InternalAPITypeConverter::NativeToManaged(const OwnerArr<T>& n, clr::Ref<M>& list,
                                               _api_proxytype_tag_ownerarr) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::list_element_t<M>;
  clr::Ref<clr::List<E>> out = clr::gcnew<clr::List<E>>(n.size());
  list = out;
  clr::List<E>& target = *out.get();
  for (const Owner<T>*slot = n.begin(), *end = n.end(); slot != end; ++slot) {
    clr::Ref<E> entry;
    if (*slot) NativeToManaged(*slot, entry, _api_proxytype_tag_owner{});
    target.Add(std::move(entry));
  }
}

// A lazy set to a new HashSet (ISet out-location, default capacity) or a List sized to the set
// (ICollection), in the set's ascending order.
template <class T, class C, class A, class M>
void InternalAPITypeConverter::NativeToManaged(const crs_impl::Set<T, C, A>& n, clr::Ref<M>& out,
                                               _api_proxytype_tag_set) {
  namespace cd = corebrix::conversion_detail;
  using E = cd::collection_element_t<M>;
  using Target = std::conditional_t<cd::is_iset<M>, clr::HashSet<E>, clr::List<E>>;
  clr::Ref<Target> made;
  if constexpr (cd::is_iset<M>)
    made = clr::gcnew<Target>();
  else
    made = clr::gcnew<Target>(static_cast<int32_t>(n.size()));
  out = made;
  Target& target = *made.get();
  for (auto it = n.begin(); it != n.end(); ++it) {
    clr::element_t<E> entry{};
    NativeToManaged(*it, entry, tag_t<E, T>{});
    target.Add(std::move(entry));
  }
}
