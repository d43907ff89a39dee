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
// into a managed ManagedProxyToNativeParameter only to report a rejected null. Entry points and
// leaves also take a ManagedProxyToNativeParameter (or null) and forward it as an ArgDescriptor
// over it, so its own name and text are what a rejection reports.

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
#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include "runtime/CallFrame.h"

#include <cstddef>
#include <cstdint>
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

// A throw site written out where it throws: its header and line, as __FILE__ and __LINE__ give
// them there.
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

// Which container or owner a native type is (rule 1 looks at nothing else).
enum class Container { none, arr, ownerArr, ownerArrRef, set, owner, ownerRef };

template <class N>
inline constexpr Container container_of = Container::none;
template <class T>
inline constexpr Container container_of<Arr<T>> = Container::arr;
template <class T>
inline constexpr Container container_of<OwnerArr<T>> = Container::ownerArr;
template <class T>
inline constexpr Container container_of<OwnerArrRef<T>> = Container::ownerArrRef;
template <class T, class C, class A>
inline constexpr Container container_of<crs_impl::Set<T, C, A>> = Container::set;
template <class T>
inline constexpr Container container_of<Owner<T>> = Container::owner;
template <class T>
inline constexpr Container container_of<OwnerRef<T>> = Container::ownerRef;

template <class N>
concept HasLeaf = requires {
  typename LeafConverter<std::remove_cv_t<N>>::type;
};

template <class N, class = void>
struct IsInterfaceLeaf : std::false_type {};
template <class N>
struct IsInterfaceLeaf<N, std::void_t<decltype(LeafConverter<N>::isInterface)>>
    : std::bool_constant<LeafConverter<N>::isInterface> {};

// A native add-in interface: its leaf says so.
template <class N>
concept InterfaceClass = IsInterfaceLeaf<std::remove_cv_t<N>>::value;

template <class... Tags>
struct TagList {};
template <class Tag, class List>
inline constexpr bool listed = false;
template <class Tag, class... Tags>
inline constexpr bool listed<Tag, TagList<Tags...>> = (std::is_same_v<Tag, Tags> || ...);

// The value tags (rule 6): to native, each through its leaf.
using ValueTags = TagList<_api_proxytype_tag_elementid, _api_proxytype_tag_hostorlinkelementid,
                          _api_proxytype_tag_astring, _api_proxytype_tag_atime, _api_proxytype_tag_guid,
                          _api_proxytype_tag_guidvalue, _api_proxytype_tag_acolor,
                          _api_proxytype_tag_schedulefieldid, _api_proxytype_tag_xyz, _api_proxytype_tag_uv>;
template <class Tag>
concept ValueTag = listed<Tag, ValueTags>;

// Native to managed, the value tags whose managed value is made inline from the native value.
template <class Tag>
concept MadeFromValue =
    ValueTag<Tag> && listed<Tag, TagList<_api_proxytype_tag_elementid, _api_proxytype_tag_xyz, _api_proxytype_tag_acolor>>;

// The value pairs and their tags.
namespace DB = Quandrel::Zarpo::Proxy::DB;
template <class M, class N>
struct ValuePair {};
template <>
struct ValuePair<DB::ElementIdProxy, ElementId> {
  using tag = _api_proxytype_tag_elementid;
};
template <>
struct ValuePair<DB::LinkElementIdProxy, HostOrLinkElementId> {
  using tag = _api_proxytype_tag_hostorlinkelementid;
};
template <>
struct ValuePair<clr::String, AString> {
  using tag = _api_proxytype_tag_astring;
};
template <>
struct ValuePair<clr::DateTime, ATime> {
  using tag = _api_proxytype_tag_atime;
};
template <>
struct ValuePair<Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy,
                 ExternalDataManagerCommandId> {
  using tag = _api_proxytype_tag_guid;
};
template <>
struct ValuePair<DB::ExternalServiceIdProxy, ExternalServiceId> {
  using tag = _api_proxytype_tag_guid;
};
template <>
struct ValuePair<DB::ExternalResourceTypeProxy, ExternalResourceType> {
  using tag = _api_proxytype_tag_guid;
};
template <>
struct ValuePair<clr::Guid, GUIDvalue> {
  using tag = _api_proxytype_tag_guidvalue;
};
template <>
struct ValuePair<DB::ColorProxy, AColor> {
  using tag = _api_proxytype_tag_acolor;
};
template <>
struct ValuePair<DB::ScheduleFieldIdProxy, ScheduleFieldId> {
  using tag = _api_proxytype_tag_schedulefieldid;
};
template <>
struct ValuePair<DB::XYZProxy, XYZ> {
  using tag = _api_proxytype_tag_xyz;
};
template <>
struct ValuePair<DB::UVProxy, UV> {
  using tag = _api_proxytype_tag_uv;
};

template <class M, class N>
concept IsValuePair = requires {
  typename ValuePair<M, N>::tag;
};

template <class M>
concept Number = std::is_same_v<M, bool> || std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t> ||
                 std::is_same_v<M, double>;

template <class M>
concept ManagedClass = std::is_class_v<M> && std::is_base_of_v<clr::Object, M>;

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

// The tag table: one specialisation per row, in the rules' order. Rows exclude each other, so a
// pair meets at most one; a pair that meets none has no `type`.
template <class M, class N>
struct TagOf {};

template <class M, class N>
concept HasTag = requires {
  typename TagOf<M, N>::type;
};

// 1. Containers and owners, M the matching managed collection or class, their elements or
//    object convertible in turn.
template <ManagedList M, class T>
requires HasTag<list_element_t<M>, T>
struct TagOf<M, Arr<T>> {
  using type = _api_proxytype_tag_arr;
};
template <ManagedList M, class T>
requires ManagedClass<list_element_t<M>> && HasLeaf<T>
struct TagOf<M, OwnerArr<T>> {
  using type = _api_proxytype_tag_ownerarr;
};
template <ManagedList M, class T>
requires ManagedClass<list_element_t<M>> && HasLeaf<T>
struct TagOf<M, OwnerArrRef<T>> {
  using type = _api_proxytype_tag_ownerarrref;
};
template <ManagedCollection M, class T, class C, class A>
requires HasTag<collection_element_t<M>, T>
struct TagOf<M, crs_impl::Set<T, C, A>> {
  using type = _api_proxytype_tag_set;
};
template <ManagedClass M, class T>
requires HasLeaf<T> || (std::is_same_v<std::remove_cv_t<T>, AString> && std::is_same_v<M, clr::String>)
struct TagOf<M, Owner<T>> {
  using type = _api_proxytype_tag_owner;
};
template <ManagedClass M, class T>
requires HasLeaf<T>
struct TagOf<M, OwnerRef<T>> {
  using type = _api_proxytype_tag_ownerref;
};
// 2. A managed add-in interface and its native interface pointer.
template <ManagedClass M, class T>
requires InterfaceClass<T>
struct TagOf<M, T*> {
  using type = _api_proxytype_tag_interface;
};
// 3. A proxy class and a native class by pointer, or (as an array element) copied from the
//    proxy's native object: a class with a leaf that serves M and no value pair of its own.
template <ManagedClass M, class T>
requires std::is_class_v<T> && HasLeaf<T> && (!InterfaceClass<T>)
struct TagOf<M, T*> {
  using type = _api_proxytype_tag_refclass;
};
template <ManagedClass M, class N>
requires std::is_class_v<N> && (container_of<N> == Container::none) && (!IsValuePair<M, N>) &&
         (LeafServes<M, N> || LeafServes<M, const N>)
struct TagOf<M, N> {
  using type = _api_proxytype_tag_refclass;
};
// 4. Enumerations.
template <class M, class N>
requires std::is_enum_v<M> && std::is_enum_v<N>
struct TagOf<M, N> {
  using type = _api_proxytype_tag_enum;
};
// 5. The same number type or bool; IntPtr and void*.
template <Number M>
struct TagOf<M, M> {
  using type = _api_proxytype_tag_implicit;
};
template <>
struct TagOf<clr::IntPtr, void*> {
  using type = _api_proxytype_tag_implicit;
};
// 6. The value pairs.
template <class M, class N>
requires IsValuePair<M, N>
struct TagOf<M, N> {
  static_assert(ValueTag<typename ValuePair<M, N>::tag>);
  using type = typename ValuePair<M, N>::tag;
};

template <class M, class N>
inline constexpr bool has_tag = HasTag<M, N>;

// A native class reached by pointer or owner whose leaf converter is not in scope: the usual cause
// of a missing conversion, reported before the general one so the error says what to include.
template <class N>
inline constexpr bool lacks_leaf = false;
template <class T>
requires std::is_class_v<T>
inline constexpr bool lacks_leaf<T*> = !HasLeaf<T>;
template <class T>
inline constexpr bool lacks_leaf<Owner<T>> = !HasLeaf<T>;

}  // namespace conversion_detail

// The tag of a managed/native pair; names no type (so fails to compile) for a pair without one.
template <class M, class N>
using conversion_tag_t = typename conversion_detail::TagOf<M, N>::type;

// A rejected null, thrown by the throw site that names itself here: the converter's class name
// joined to "::ManagedToNative", the descriptor's argument name and its text. Each leaf has its
// own site, `static void rejectNull(const ArgDescriptor&)` in its header, which the rules call.
Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy nullRejected(const ArgDescriptor& d,
                                                                std::string_view converter, const char* file,
                                                                uint_least32_t line);

// A reference target: true when the value must still be converted; a null value ends the
// conversion having written a null pointer (option 1) or nothing (no descriptor).
template <class Leaf, class P>
inline bool referenceRule(bool isNull, P* out, const ArgDescriptor* d) {
  if (!isNull) [[likely]]
    return true;
  if (!d) return false;
  if (d->allowsNull()) {
    *out = nullptr;
    return false;
  }
  Leaf::rejectNull(*d);
}

// A value target: a null value leaves the caller's default (no descriptor, or option 1).
template <class Leaf>
inline bool valueRule(bool isNull, const ArgDescriptor* d) {
  if (!isNull) [[likely]]
    return true;
  if (!d || d->allowsNull()) return false;
  Leaf::rejectNull(*d);
}

// Null test of a managed value: through the class's own equality operator where it defines one
// (found by overload resolution), else by reference. The outcome is the same.
template <class M>
inline bool isNullManaged(const clr::Ref<M>& v) noexcept {
  return v == clr::Ref<M>();
}

// The foundation's descriptor, as entry points and leaves also take it.
using ManagedDescriptor = clr::Ref<ManagedProxyToNativeParameter>;

// Runs convert with the lightweight descriptor over p: null for a null p.
template <class F>
inline void withDescriptor(const ManagedDescriptor& p, F&& convert) {
  if (!p) {
    convert(static_cast<const ArgDescriptor*>(nullptr));
    return;
  }
  const ArgDescriptor d(*p);
  convert(&d);
}

}  // namespace corebrix

class InternalAPITypeConverter {
 public:
  InternalAPITypeConverter() = delete;

  using ArgDescriptor = corebrix::ArgDescriptor;
  using ManagedDescriptor = corebrix::ManagedDescriptor;
  template <class M, class N>
  using tag_t = corebrix::conversion_tag_t<M, N>;

  // Entry points: they only construct the pair's tag and forward. A native value arrives as an
  // lvalue whatever the caller wrote, so a temporary owner is emptied into its proxy, never
  // borrowed from and then destroyed under it.
  template <class M, class N>
  static void ManagedToNative(const clr::Ref<M>& managed, N* native, const ArgDescriptor* d) {
    static_assert(corebrix::conversion_detail::has_tag<M, N> ||
                      !corebrix::conversion_detail::lacks_leaf<N>,
                  "no leaf converter API<Native>ProxyTypeConverter for this native class is in scope: "
                  "include its header from inc/ or Source/");
    static_assert(corebrix::conversion_detail::has_tag<M, N>,
                  "no conversion between these managed and native types");
    ManagedToNative(managed, native, d, tag_t<M, N>{});
  }
  template <class M, class N>
  requires(!std::is_base_of_v<clr::Object, M>) static void ManagedToNative(const M& managed, N* native,
                                                                           const ArgDescriptor* d) {
    static_assert(corebrix::conversion_detail::has_tag<M, N> ||
                      !corebrix::conversion_detail::lacks_leaf<N>,
                  "no leaf converter API<Native>ProxyTypeConverter for this native class is in scope: "
                  "include its header from inc/ or Source/");
    static_assert(corebrix::conversion_detail::has_tag<M, N>,
                  "no conversion between these managed and native types");
    ManagedToNative(managed, native, d, tag_t<M, N>{});
  }
  // The same with the foundation's descriptor, or null.
  template <class M, class N>
  static void ManagedToNative(const M& managed, N* native, const ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(managed, native, d); });
  }
  template <class M, class N, class Tag>
  static void ManagedToNative(const M& managed, N* native, const ManagedDescriptor& p, Tag tag) {
    corebrix::withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(managed, native, d, tag); });
  }
  template <class N, class M>
  static void NativeToManaged(N&& native, clr::Ref<M>& managed) {
    static_assert(corebrix::conversion_detail::has_tag<M, std::remove_cvref_t<N>> ||
                      !corebrix::conversion_detail::lacks_leaf<std::remove_cvref_t<N>>,
                  "no leaf converter API<Native>ProxyTypeConverter for this native class is in scope: "
                  "include its header from inc/ or Source/");
    static_assert(corebrix::conversion_detail::has_tag<M, std::remove_cvref_t<N>>,
                  "no conversion between these managed and native types");
    NativeToManaged(native, managed, tag_t<M, std::remove_cvref_t<N>>{});
  }
  template <class N, class M>
  requires(!std::is_base_of_v<clr::Object, M>) static void NativeToManaged(N&& native, M& managed) {
    static_assert(corebrix::conversion_detail::has_tag<M, std::remove_cvref_t<N>> ||
                      !corebrix::conversion_detail::lacks_leaf<std::remove_cvref_t<N>>,
                  "no leaf converter API<Native>ProxyTypeConverter for this native class is in scope: "
                  "include its header from inc/ or Source/");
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
    static_assert(corebrix::conversion_detail::InterfaceClass<T>,
                  "only managed add-in interfaces convert into an owner");
    T* p = nullptr;
    corebrix::leaf_t<T>::ManagedToNative(m, &p, d);
    n->acquire(p);
  }
  // owner, native to managed: a handed-over object becomes a proxy that owns it; a read-only
  // owner is borrowed; a string owner is copied; an interface owner is lent.
  template <class T, class M>
  static void NativeToManaged(Owner<T>& n, clr::Ref<M>& m, _api_proxytype_tag_owner) {
    if constexpr (corebrix::conversion_detail::InterfaceClass<T>)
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

  // The value pairs: to native, the leaf applies the value rule; to managed, the value is made
  // inline where the table says so, else by the leaf.
  template <class M, class N, corebrix::conversion_detail::ValueTag Tag>
  static void ManagedToNative(const M& m, N* n, const ArgDescriptor* d, Tag) {
    corebrix::leaf_t<N>::ManagedToNative(m, n, d);
  }
  template <class N, class M, corebrix::conversion_detail::ValueTag Tag>
  static void NativeToManaged(const N& n, M& m, Tag) {
    corebrix::leaf_t<N>::NativeToManaged(n, m);
  }
  template <class N, class M, corebrix::conversion_detail::MadeFromValue Tag>
  static void NativeToManaged(const N& n, clr::Ref<M>& m, Tag) {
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

  // Collections: defined in runtime/InternalAPITypeConverter.h.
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

#include "runtime/InternalAPITypeConverter.h"
