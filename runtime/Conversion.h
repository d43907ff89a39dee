#pragma once
// Argument and result conversion between proxy members and the native library.
//
// InternalAPITypeConverter::ManagedToNative(managed, &native, descriptor) and
// NativeToManaged(native, managed) pick, at compile time and from the type pair alone, one of
// twenty conversion kinds (tags) and carry it out, inline or through the leaf converter
// `API<Native>ProxyTypeConverter` of the native type (inc/). A pair without a tag does not
// compile. Managed values are what the runtime hands around: `clr::Ref<M>` for managed classes
// and interfaces, the value itself for numbers, enumerations, DateTime and Guid.
//
// The descriptor is the frame's lightweight ArgDescriptor (null: no descriptor); it is made
// into a managed ManagedProxyToNativeParameter only to report a rejected null.

#include <clr/DateTime.h>
#include <clr/Guid.h>
#include <clr/IntPtr.h>
#include <clr/Object.h>
#include <clr/ICollection.h>
#include <clr/String.h>

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>
#include <OwnerArrRef.h>
#include <OwnerRef.h>
#include <basekit/AString.h>
#include <basekit/Ownership.h>
#include <basekit/Values.h>
#include <crs/Set.h>

#include "runtime/CallFrame.h"

#include <cstdint>
#include <source_location>
#include <string_view>
#include <type_traits>

// Tag types: empty values that only select an overload.
struct _api_proxytype_tag_implicit {};
struct _api_proxytype_tag_enum {};
struct _api_proxytype_tag_refclass {};
struct _api_proxytype_tag_interface {};
struct _api_proxytype_tag_owner {};
struct _api_proxytype_tag_ownerref {};
struct _api_proxytype_tag_ownerarr {};
struct _api_proxytype_tag_ownerarrref {};
struct _api_proxytype_tag_arr {};
struct _api_proxytype_tag_set {};
struct _api_proxytype_tag_elementid {};
struct _api_proxytype_tag_hostorlinkelementid {};
struct _api_proxytype_tag_astring {};
struct _api_proxytype_tag_atime {};
struct _api_proxytype_tag_guid {};
struct _api_proxytype_tag_guidvalue {};
struct _api_proxytype_tag_acolor {};
struct _api_proxytype_tag_schedulefieldid {};
struct _api_proxytype_tag_xyz {};
struct _api_proxytype_tag_uv {};

// The managed classes of the value pairs; defined by their libraries.
namespace Quandrel::Zarpo::Proxy::DB {
class ElementIdProxy;
class LinkElementIdProxy;
class ColorProxy;
class ScheduleFieldIdProxy;
class XYZProxy;
class UVProxy;
class ExternalServiceIdProxy;
class ExternalResourceTypeProxy;
}  // namespace Quandrel::Zarpo::Proxy::DB
namespace Quandrel::Zarpo::Proxy::UI {
class ExternalDataManagerCommandIdProxy;
}
class ExternalDataManagerCommandId;
class ExternalServiceId;
class ExternalResourceType;

namespace corebrix {

// A converter's throw site: its header and one line in it, as __FILE__ and __LINE__ give them.
// (A std::source_location constant in a header breaks sanitizer builds that link several units
// including it, so the site is kept as plain constants.)
struct ConverterSite {
  const char* file;
  uint_least32_t ln;
  constexpr const char* file_name() const noexcept { return file; }
  constexpr uint_least32_t line() const noexcept { return ln; }
};

// The leaf converter of native type N: each converter header specialises it,
//   template <> struct LeafConverter<Level> { using type = APILevelProxyTypeConverter; };
// and a converter of a managed add-in interface also says `static constexpr bool isInterface = true;`.
template <class N>
struct LeafConverter;

template <class N>
using leaf_t = typename LeafConverter<std::remove_cv_t<N>>::type;

namespace conversion_detail {

template <class...>
inline constexpr bool always_false = false;

// What rule 1 looks at: which container or owner N is, and its element or owned type.
template <class N>
struct ContainerKind {
  static constexpr int value = 0;
  using element = void;
};
template <class T>
struct ContainerKind<Arr<T>> {
  static constexpr int value = 1;
  using element = T;
};
template <class T>
struct ContainerKind<OwnerArr<T>> {
  static constexpr int value = 2;
  using element = T;
};
template <class T>
struct ContainerKind<OwnerArrRef<T>> {
  static constexpr int value = 3;
  using element = T;
};
template <class T, class C, class A>
struct ContainerKind<crs_impl::Set<T, C, A>> {
  static constexpr int value = 4;
  using element = T;
};
template <class T>
struct ContainerKind<Owner<T>> {
  static constexpr int value = 5;
  using element = T;
};
template <class T>
struct ContainerKind<OwnerRef<T>> {
  static constexpr int value = 6;
  using element = T;
};

template <class N, class = void>
struct IsInterfaceLeaf : std::false_type {};
template <class N>
struct IsInterfaceLeaf<N, std::void_t<decltype(LeafConverter<N>::isInterface)>>
    : std::bool_constant<LeafConverter<N>::isInterface> {};

// The value pairs of the tag table.
template <class M, class N>
struct ValueTag {
  using type = void;
};
namespace DB = Quandrel::Zarpo::Proxy::DB;
template <>
struct ValueTag<DB::ElementIdProxy, ElementId> {
  using type = _api_proxytype_tag_elementid;
};
template <>
struct ValueTag<DB::LinkElementIdProxy, HostOrLinkElementId> {
  using type = _api_proxytype_tag_hostorlinkelementid;
};
template <>
struct ValueTag<clr::String, AString> {
  using type = _api_proxytype_tag_astring;
};
template <>
struct ValueTag<clr::DateTime, ATime> {
  using type = _api_proxytype_tag_atime;
};
template <>
struct ValueTag<Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy, ExternalDataManagerCommandId> {
  using type = _api_proxytype_tag_guid;
};
template <>
struct ValueTag<DB::ExternalServiceIdProxy, ExternalServiceId> {
  using type = _api_proxytype_tag_guid;
};
template <>
struct ValueTag<DB::ExternalResourceTypeProxy, ExternalResourceType> {
  using type = _api_proxytype_tag_guid;
};
template <>
struct ValueTag<clr::Guid, GUIDvalue> {
  using type = _api_proxytype_tag_guidvalue;
};
template <>
struct ValueTag<DB::ColorProxy, AColor> {
  using type = _api_proxytype_tag_acolor;
};
template <>
struct ValueTag<DB::ScheduleFieldIdProxy, ScheduleFieldId> {
  using type = _api_proxytype_tag_schedulefieldid;
};
template <>
struct ValueTag<DB::XYZProxy, XYZ> {
  using type = _api_proxytype_tag_xyz;
};
template <>
struct ValueTag<DB::UVProxy, UV> {
  using type = _api_proxytype_tag_uv;
};

template <class M>
inline constexpr bool is_number = std::is_same_v<M, bool> || std::is_same_v<M, int32_t> ||
                                  std::is_same_v<M, int64_t> || std::is_same_v<M, double>;

template <class N>
concept HasLeaf = requires {
  typename LeafConverter<std::remove_cv_t<N>>::type;
};

// The leaf of native class P (possibly const) converts M's object to or from a P pointer:
// lends it, or makes an M from one. Only a class that serves M is copied into an array from
// M's object, so a proxy and an unrelated native value class have no tag.
template <class M, class P>
concept LeafServes = HasLeaf<P> &&
    requires(const clr::Ref<M>& m, clr::Ref<M>& out, P** n, P* p, const ArgDescriptor* d) {
  requires requires {
    LeafConverter<std::remove_cv_t<P>>::type::ManagedToNative(m, n, d);
  } || requires {
    LeafConverter<std::remove_cv_t<P>>::type::NativeToManaged(p, out);
  };
};

template <class M>
inline constexpr bool is_managed_class = std::is_class_v<M>&& std::is_base_of_v<clr::Object, M>;

// The element type of a managed collection, deduced through its interface, so a List<E> or a
// HashSet<E> names its element as IList<E> or ISet<E> does. No type: not that collection.
template <class E>
std::type_identity<E> listElementOf(const clr::IList<E>*);
template <class E>
std::type_identity<E> setElementOf(const clr::ISet<E>*);
template <class E>
std::type_identity<E> collectionElementOf(const clr::ICollection<E>*);
template <class M>
using list_element_t = typename decltype(listElementOf(static_cast<const M*>(nullptr)))::type;
template <class M>
using set_element_t = typename decltype(setElementOf(static_cast<const M*>(nullptr)))::type;
template <class M>
using collection_element_t = typename decltype(collectionElementOf(static_cast<const M*>(nullptr)))::type;
template <class M>
concept ManagedList = requires {
  typename list_element_t<M>;
};
template <class M>
concept ManagedSet = requires {
  typename set_element_t<M>;
};
template <class M>
concept ManagedCollection = requires {
  typename collection_element_t<M>;
};

// Marks a pair that has no conversion; conversion_tag_t then names no type.
struct NoTag {};

template <class M, class N>
constexpr auto selectTag();

template <class M, class N>
inline constexpr bool has_tag = !std::is_same_v<decltype(selectTag<M, N>()), NoTag>;

// The rules, in their order. Every test is a trait, so a pair without a tag yields NoTag
// instead of an error, and `requires { typename conversion_tag_t<M, N>; }` can ask.
template <class M, class N>
constexpr auto selectTag() {
  constexpr int container = ContainerKind<N>::value;
  // 1. Containers and owners, M being the matching managed collection or class, and their
  //    elements or object convertible in turn.
  if constexpr (container == 1) {
    if constexpr (ManagedList<M>) {
      if constexpr (has_tag<list_element_t<M>, typename ContainerKind<N>::element>)
        return _api_proxytype_tag_arr{};
      else
        return NoTag{};
    } else {
      return NoTag{};
    }
  } else if constexpr (container == 2 || container == 3) {
    if constexpr (ManagedList<M>) {
      if constexpr (is_managed_class<list_element_t<M>> && HasLeaf<typename ContainerKind<N>::element>) {
        if constexpr (container == 2)
          return _api_proxytype_tag_ownerarr{};
        else
          return _api_proxytype_tag_ownerarrref{};
      } else {
        return NoTag{};
      }
    } else {
      return NoTag{};
    }
  } else if constexpr (container == 4) {
    if constexpr (ManagedCollection<M>) {
      if constexpr (has_tag<collection_element_t<M>, typename ContainerKind<N>::element>)
        return _api_proxytype_tag_set{};
      else
        return NoTag{};
    } else {
      return NoTag{};
    }
  } else if constexpr (container == 5 || container == 6) {
    using T = std::remove_cv_t<typename ContainerKind<N>::element>;
    constexpr bool stringOwner =
        container == 5 && std::is_same_v<T, AString> && std::is_same_v<M, clr::String>;
    if constexpr (is_managed_class<M> && (stringOwner || HasLeaf<T>)) {
      if constexpr (container == 5)
        return _api_proxytype_tag_owner{};
      else
        return _api_proxytype_tag_ownerref{};
    } else {
      return NoTag{};
    }
  }
  // 2. A managed add-in interface and its native interface pointer.
  else if constexpr (std::is_pointer_v<N> && is_managed_class<M> &&
                     IsInterfaceLeaf<std::remove_cv_t<std::remove_pointer_t<N>>>::value)
    return _api_proxytype_tag_interface{};
  // 3. A proxy class and a native class by pointer, or (as an array element) copied from the
  //    proxy's native object: a class with a leaf and no value pair of its own.
  else if constexpr (is_managed_class<M> && std::is_pointer_v<N> &&
                     std::is_class_v<std::remove_pointer_t<N>> && HasLeaf<std::remove_pointer_t<N>>)
    return _api_proxytype_tag_refclass{};
  else if constexpr (is_managed_class<M> && std::is_class_v<N> &&
                     std::is_void_v<typename ValueTag<M, N>::type> &&
                     (LeafServes<M, N> || LeafServes<M, const N>))
    return _api_proxytype_tag_refclass{};
  // 4. Enumerations.
  else if constexpr (std::is_enum_v<M> && std::is_enum_v<N>)
    return _api_proxytype_tag_enum{};
  // 5. The same number type or bool; IntPtr and void*.
  else if constexpr ((std::is_same_v<M, N> && is_number<M>) ||
                     (std::is_same_v<M, clr::IntPtr> && std::is_same_v<N, void*>))
    return _api_proxytype_tag_implicit{};
  // 6. The value pairs.
  else if constexpr (!std::is_void_v<typename ValueTag<M, N>::type>)
    return typename ValueTag<M, N>::type{};
  else
    return NoTag{};
}

template <class M, class N, class Tag = decltype(selectTag<M, N>())>
struct ConversionTag {
  using type = Tag;
};
template <class M, class N>
struct ConversionTag<M, N, NoTag> {};

}  // namespace conversion_detail

// The tag of a managed/native pair; names no type (so fails to compile) for a pair without one.
template <class M, class N>
using conversion_tag_t = typename conversion_detail::ConversionTag<M, N>::type;

// The null rule, shared by every leaf. `site` is the throw site in the converter's own header
// and `converter` its class name; the failure names "<converter>::ManagedToNative".
[[noreturn]] void rejectNull(const ArgDescriptor& d, std::string_view converter,
                             const ConverterSite& site);

// A reference target: true when the value must still be converted; a null value ends the
// conversion having written a null pointer (option 1) or nothing (no descriptor).
template <class P>
inline bool referenceRule(bool isNull, P* out, const ArgDescriptor* d, std::string_view converter,
                          const ConverterSite& site) {
  if (!isNull) [[likely]]
    return true;
  if (!d) return false;
  if (d->allowsNull()) {
    *out = nullptr;
    return false;
  }
  rejectNull(*d, converter, site);
}

// A value target: a null value leaves the caller's default (no descriptor, or option 1).
inline bool valueRule(bool isNull, const ArgDescriptor* d, std::string_view converter,
                      const ConverterSite& site) {
  if (!isNull) [[likely]]
    return true;
  if (!d || d->allowsNull()) return false;
  rejectNull(*d, converter, site);
}

// Null test of a managed value: through the class's own equality operator where it defines one
// (found by overload resolution), else by reference. The outcome is the same.
template <class M>
inline bool isNullManaged(const clr::Ref<M>& v) noexcept {
  return v == clr::Ref<M>();
}

}  // namespace corebrix

class InternalAPITypeConverter {
 public:
  InternalAPITypeConverter() = delete;

  using ArgDescriptor = corebrix::ArgDescriptor;
  template <class M, class N>
  using tag_t = corebrix::conversion_tag_t<M, N>;

  // Entry points: they only construct the pair's tag and forward. A native value arrives as an
  // lvalue whatever the caller wrote, so a temporary owner is emptied into its proxy, never
  // borrowed from and then destroyed under it.
  template <class M, class N>
  static void ManagedToNative(const clr::Ref<M>& managed, N* native, const ArgDescriptor* d) {
    static_assert(corebrix::conversion_detail::has_tag<M, N>,
                  "no conversion between these managed and native types");
    ManagedToNative(managed, native, d, tag_t<M, N>{});
  }
  template <class M, class N>
  requires(!std::is_base_of_v<clr::Object, M>) static void ManagedToNative(const M& managed, N* native,
                                                                           const ArgDescriptor* d) {
    static_assert(corebrix::conversion_detail::has_tag<M, N>,
                  "no conversion between these managed and native types");
    ManagedToNative(managed, native, d, tag_t<M, N>{});
  }
  template <class N, class M>
  static void NativeToManaged(N&& native, clr::Ref<M>& managed) {
    static_assert(corebrix::conversion_detail::has_tag<M, std::remove_cvref_t<N>>,
                  "no conversion between these managed and native types");
    NativeToManaged(native, managed, tag_t<M, std::remove_cvref_t<N>>{});
  }
  template <class N, class M>
  requires(!std::is_base_of_v<clr::Object, M>) static void NativeToManaged(N&& native, M& managed) {
    static_assert(corebrix::conversion_detail::has_tag<M, std::remove_cvref_t<N>>,
                  "no conversion between these managed and native types");
    NativeToManaged(native, managed, tag_t<M, std::remove_cvref_t<N>>{});
  }

  // implicit: plain copies; an IntPtr becomes its pointer value and back.
  template <class M, class N>
  static void ManagedToNative(const M& m, N* n, const ArgDescriptor*, _api_proxytype_tag_implicit) {
    if constexpr (std::is_same_v<M, clr::IntPtr>)
      *n = m.ToPointer();
    else
      *n = m;
  }
  template <class N, class M>
  static void NativeToManaged(const N& n, M& m, _api_proxytype_tag_implicit) {
    if constexpr (std::is_same_v<M, clr::IntPtr>)
      m = clr::IntPtr(n);
    else
      m = n;
  }

  // enum: the 32-bit integer, unchecked in both directions.
  template <class M, class N>
  static void ManagedToNative(const M& m, N* n, const ArgDescriptor*, _api_proxytype_tag_enum) {
    *n = static_cast<N>(static_cast<int32_t>(m));
  }
  template <class N, class M>
  static void NativeToManaged(const N& n, M& m, _api_proxytype_tag_enum) {
    m = static_cast<M>(static_cast<int32_t>(n));
  }

  // refclass: the leaf lends the proxy's object (reference rule); back, a proxy borrows it (or
  // owns a copy, for the copied and cloned classes).
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& m, T** n, const ArgDescriptor* d,
                              _api_proxytype_tag_refclass) {
    corebrix::leaf_t<T>::ManagedToNative(m, n, d);
  }
  template <class T, class M>
  static void NativeToManaged(T* n, clr::Ref<M>& m, _api_proxytype_tag_refclass) {
    corebrix::leaf_t<T>::NativeToManaged(n, m);
  }

  // interface: a bridge around the managed object; back, the object behind a bridge or a wrapper.
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& m, T** n, const ArgDescriptor* d,
                              _api_proxytype_tag_interface) {
    corebrix::leaf_t<T>::ManagedToNative(m, n, d);
  }
  template <class T, class M>
  static void NativeToManaged(T* n, clr::Ref<M>& m, _api_proxytype_tag_interface) {
    corebrix::leaf_t<T>::NativeToManaged(n, m);
  }

  // owner, managed to native: managed add-in interfaces only. The bridge goes into the owner,
  // which deletes what it held before; the very pointer it holds is DualOwnership.
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& m, Owner<T>* n, const ArgDescriptor* d,
                              _api_proxytype_tag_owner) {
    static_assert(corebrix::conversion_detail::IsInterfaceLeaf<std::remove_cv_t<T>>::value,
                  "only managed add-in interfaces convert into an owner");
    T* p = nullptr;
    corebrix::leaf_t<T>::ManagedToNative(m, &p, d);
    n->acquire(p);
  }
  // owner, native to managed: a handed-over object becomes a proxy that owns it; a read-only
  // owner is borrowed; a string owner is copied; an interface owner is lent.
  template <class T, class M>
  static void NativeToManaged(Owner<T>& n, clr::Ref<M>& m, _api_proxytype_tag_owner) {
    if constexpr (corebrix::conversion_detail::IsInterfaceLeaf<std::remove_cv_t<T>>::value)
      corebrix::leaf_t<T>::NativeToManaged(n.get(), m);
    else if constexpr (std::is_same_v<std::remove_cv_t<T>, AString>)
      NativeToManaged(static_cast<const Owner<T>&>(n), m, _api_proxytype_tag_owner{});
    else
      corebrix::leaf_t<T>::NativeToManaged(n, m);
  }
  template <class T, class M>
  static void NativeToManaged(const Owner<T>& n, clr::Ref<M>& m, _api_proxytype_tag_owner) {
    using Leaf = corebrix::leaf_t<T>;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, AString>) {
      if (n)
        m = clr::String::FromWide(n.get()->astr());
      else
        m = nullptr;
    } else if constexpr (requires { Leaf::NativeToManaged(n, m); }) {
      Leaf::NativeToManaged(n, m);
    } else {
      Leaf::NativeToManaged(n.get(), m);
    }
  }

  // ownerref: lends the proxy's object to a native parameter that takes an owner by reference.
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& m, OwnerRef<T>* n, const ArgDescriptor* d,
                              _api_proxytype_tag_ownerref) {
    T* p = nullptr;
    corebrix::leaf_t<T>::ManagedToNative(m, &p, d);
    n->acquireRef(FriendOf<InternalAPITypeConverter>(), p);
  }

  // The value pairs: leaves apply the value rule; native to managed values are made inline
  // where the table says so.
  template <class M, class N, class Tag>
  requires(std::is_same_v<Tag, _api_proxytype_tag_elementid> ||
           std::is_same_v<Tag, _api_proxytype_tag_astring> || std::is_same_v<Tag, _api_proxytype_tag_atime> ||
           std::is_same_v<Tag, _api_proxytype_tag_guid> ||
           std::is_same_v<Tag, _api_proxytype_tag_guidvalue> ||
           std::is_same_v<Tag, _api_proxytype_tag_acolor> ||
           std::is_same_v<Tag, _api_proxytype_tag_schedulefieldid> ||
           std::is_same_v<Tag, _api_proxytype_tag_xyz> ||
           std::is_same_v<Tag, _api_proxytype_tag_uv>) static void ManagedToNative(const M& m, N* n,
                                                                                   const ArgDescriptor* d,
                                                                                   Tag) {
    corebrix::leaf_t<N>::ManagedToNative(m, n, d);
  }
  template <class N, class M, class Tag>
  requires(std::is_same_v<Tag, _api_proxytype_tag_elementid> || std::is_same_v<Tag, _api_proxytype_tag_xyz> ||
           std::is_same_v<Tag, _api_proxytype_tag_acolor>) static void NativeToManaged(const N& n,
                                                                                       clr::Ref<M>& m, Tag) {
    m = clr::gcnew<M>(n);
  }
  // The id proxy is made from the 32-bit integer, not from the native id.
  template <class N, class M>
  static void NativeToManaged(const N& n, clr::Ref<M>& m, _api_proxytype_tag_schedulefieldid) {
    m = clr::gcnew<M>(n.id());
  }
  template <class N, class M>
  static void NativeToManaged(const N& n, clr::Ref<M>& m, _api_proxytype_tag_astring) {
    m = clr::String::FromWide(n.astr());
  }
  template <class N, class M, class Tag>
  requires(std::is_same_v<Tag, _api_proxytype_tag_hostorlinkelementid> ||
           std::is_same_v<Tag, _api_proxytype_tag_guid>) static void NativeToManaged(const N& n,
                                                                                     clr::Ref<M>& m, Tag) {
    corebrix::leaf_t<N>::NativeToManaged(n, m);
  }
  template <class N, class M>
  static void NativeToManaged(const N& n, M& m, _api_proxytype_tag_guidvalue) {
    corebrix::leaf_t<N>::NativeToManaged(n, m);
  }

  // Collections: defined in runtime/CollectionConversion.h.
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& list, Arr<T>* n, const ArgDescriptor* d,
                              _api_proxytype_tag_arr);
  template <class M, class T>
  static void ManagedToNative(const clr::Ref<M>& list, OwnerArrRef<T>* n, const ArgDescriptor* d,
                              _api_proxytype_tag_ownerarrref);
  template <class M, class T, class C, class A>
  static void ManagedToNative(const clr::Ref<M>& set, crs_impl::Set<T, C, A>* n, const ArgDescriptor* d,
                              _api_proxytype_tag_set);
  template <class T, class M>
  static void NativeToManaged(const Arr<T>& n, clr::Ref<M>& list, _api_proxytype_tag_arr);
  template <class T, class M>
  static void NativeToManaged(OwnerArr<T>& n, clr::Ref<M>& list, _api_proxytype_tag_ownerarr);
  template <class T, class M>
  static void NativeToManaged(const OwnerArr<T>& n, clr::Ref<M>& list, _api_proxytype_tag_ownerarr);
  template <class T, class C, class A, class M>
  static void NativeToManaged(const crs_impl::Set<T, C, A>& n, clr::Ref<M>& out, _api_proxytype_tag_set);
};

#include "runtime/CollectionConversion.h"
