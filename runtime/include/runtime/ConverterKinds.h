#pragma once
// The kinds of leaf converter, each written once. A converter of Part of the system is then a
// few lines in its own header in inc/:
//
//   struct APIGridProxyTypeConverter
//       : corebrix::RefConverter<APIGridProxyTypeConverter, Grid, DB::GridProxy,
//                                &DB::GridProxy::getNativeObjectAsGrid>,
//         corebrix::BorrowedThroughMap<Grid, DB::GridProxy> {
//     static constexpr std::string_view kName = "APIGridProxyTypeConverter";
//     [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
//       throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
//     }
//   };
//   template <> struct corebrix::LeafConverter<Grid> { using type = APIGridProxyTypeConverter; };
//
// rejectNull is the converter's throw site for a rejected null: the failure names its header,
// the line of that throw and the function "<kName>::ManagedToNative". A converter that only
// converts to managed has no throw site. A converter built from two kinds that both convert in
// one direction says `using A::NativeToManaged; using B::NativeToManaged;`.

#include "runtime/Conversion.h"
#include "runtime/InternalAPITypeMap.h"
#include "runtime/NativeInlines.h"

#include <clr/Guid.h>
#include <foundation/APIObjectCreator.h>
#include <foundation/ExceptionProxy.h>

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace corebrix {

// Managed to native, a reference target: the proxy's own object through its accessor, lent for
// the call. A disposed or dead proxy fails in its accessor, and that failure passes. The accessor
// may be const (element accessors are) or not, and may be declared by a base of M.
template <class Self, class N, class M, auto Accessor>
requires std::is_convertible_v<decltype((std::declval<M*>()->*Accessor)()), N*>
struct RefConverter {
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ArgDescriptor* d) {
    if (!referenceRule<Self>(isNullManaged(m), out, d)) return;
    *out = (m.get()->*Accessor)();
  }
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ManagedDescriptor& p) {
    withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

// The read-only overload, through the constant accessor.
template <class Self, class N, class M, auto Accessor>
requires std::is_convertible_v<decltype((std::declval<M*>()->*Accessor)()), const N*>
struct ConstRefConverter {
  static void ManagedToNative(const clr::Ref<M>& m, const N** out, const ArgDescriptor* d) {
    if (!referenceRule<Self>(isNullManaged(m), out, d)) return;
    *out = (m.get()->*Accessor)();
  }
  static void ManagedToNative(const clr::Ref<M>& m, const N** out, const ManagedDescriptor& p) {
    withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

// Through the accessor of a base proxy, cast with a run-time test to the converter's own
// class: an object of another class gives a null pointer and no error.
template <class Self, class N, class M, class BaseNative, BaseNative* (M::*Accessor)()>
struct DowncastRefConverter {
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ArgDescriptor* d) {
    if (!referenceRule<Self>(isNullManaged(m), out, d)) return;
    *out = downcast<N*>((m.get()->*Accessor)());
  }
  static void ManagedToNative(const clr::Ref<M>& m, N** out, const ManagedDescriptor& p) {
    withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

// A custom creator and the same construction returning its proxy typed, for a converter that
// names it: Typed(N*, bool) makes what Erased makes, as a clr::Ref of M or of a class derived
// from M.
template <APIObjectCreator Erased, auto Typed>
struct KnownCreator {
  static constexpr APIObjectCreator erased = Erased;
  static constexpr auto typed = Typed;
};

namespace map_detail {

// True when the creator found for p is known here (the plain creator of M over N, or one of
// Known), having made its proxy into out typed. Any other creator's proxy has to be cast from
// Object, a virtual base, which walks the proxy's whole class tree comparing class names.
template <class N, class M, class... Known>
bool makeKnown(APIObjectCreator creator, N* p, bool owned, clr::Ref<M>& out) {
  if constexpr (std::is_constructible_v<M, N*, bool>) {
    if (creator == &Quandrel::Zarpo::Proxy::create<M, N>) {
      out = clr::gcnew<M>(p, owned);
      return true;
    }
  }
  return (... || (creator == Known::erased && ((out = Known::typed(p, owned)), true)));
}

}  // namespace map_detail

// Native to managed: a new proxy of the object's most derived registered class, borrowing it;
// null when that proxy is not an M. Every call makes a new proxy. Known: KnownCreator entries
// for the custom creators of N.
template <class N, class M, class... Known>
struct BorrowedThroughMap {
  static void NativeToManaged(const N* p, clr::Ref<M>& out) { NativeToManaged(const_cast<N*>(p), out); }
  static void NativeToManaged(N* p, clr::Ref<M>& out) {
    if (!p) {
      out = nullptr;
      return;
    }
    APIObjectCreator creator = InternalAPIObjectRuntimeMap::getAPIObjectCreator<N>(p);
    if (map_detail::makeKnown<N, M, Known...>(creator, p, false, out)) return;
    out = creator(const_cast<void*>(static_cast<const void*>(p)), false).template as<M>();
  }
};

// Native to managed from an owner: the creator is looked up while the owner still holds the
// object (a failed lookup leaves it there to be deleted), then the owner is emptied into a proxy
// that owns the object. A proxy that is not an M is dropped, and releases the object itself.
template <class N, class M, class... Known>
struct OwnedThroughMap {
  static void NativeToManaged(Owner<N>& owner, clr::Ref<M>& out) {
    if (!owner) {
      out = nullptr;
      return;
    }
    APIObjectCreator creator = InternalAPIObjectRuntimeMap::getAPIObjectCreator<N>(owner.get());
    // As with the direct kind, the owner lets go only once a proxy holds the object, so a
    // failing creator leaves it with the owner instead of leaking it.
    clr::Ref<M> typed;
    if (map_detail::makeKnown<N, M, Known...>(creator, owner.get(), true, typed)) {
      (void)owner.relinquish();
      out = std::move(typed);
      return;
    }
    clr::Ref<clr::Object> proxy = creator(const_cast<void*>(static_cast<const void*>(owner.get())), true);
    (void)owner.relinquish();
    out = proxy.template as<M>();
  }
};

// Native to managed from an owner, the managed class fixed: a new M(p, owned true), or M(p)
// for a class whose one-argument constructor takes ownership.
template <class N, class M, bool OneArgument = false>
struct OwnedDirect {
  static void NativeToManaged(Owner<N>& owner, clr::Ref<M>& out) {
    if (!owner) {
      out = nullptr;
      return;
    }
    // The owner lets go only once the proxy holds the object, so nothing is lost if making the
    // proxy fails.
    N* p = owner.get();
    if constexpr (OneArgument)
      out = clr::gcnew<M>(p);
    else
      out = clr::gcnew<M>(p, true);
    (void)owner.relinquish();
  }
};

// Native to managed, the managed class fixed, borrowing: a new M(p, owned false).
template <class N, class M>
struct BorrowedDirect {
  static void NativeToManaged(N* p, clr::Ref<M>& out) {
    if (!p) {
      out = nullptr;
      return;
    }
    out = clr::gcnew<M>(p, false);
  }
};

// Native to managed, value-like classes: a proxy that owns a private copy made with copy();
// the source stays with its owner.
template <class N, class M>
struct Copied {
  static void NativeToManaged(const N* p, clr::Ref<M>& out) {
    if (!p) {
      out = nullptr;
      return;
    }
    Owner<N> copy = p->copy();
    N* raw = copy.get();
    out = clr::gcnew<M>(raw, true);
    (void)copy.relinquish();
  }
};

// Native to managed: a proxy that owns a clone made with __cloneForAPIOnly(), taken by its
// one-argument constructor.
template <class N, class M>
struct Cloned {
  static void NativeToManaged(const N* p, clr::Ref<M>& out) {
    if (!p) {
      out = nullptr;
      return;
    }
    Owner<N> clone(p->__cloneForAPIOnly());
    N* raw = clone.get();
    out = clr::gcnew<M>(raw);
    (void)clone.relinquish();
  }
};

// The GUID-based ids, which cross through their GUID record. To native (N built from a GUID
// record): the id proxy's own equality tests for null; with option 1 the output keeps its value,
// with another option the null is rejected, and with no descriptor at all it is an internal
// error, thrown at the converter's own site `rejectWithoutDescriptor()`: every caller of these
// converters gives one.
template <class Self, class N, class M>
struct GuidIdToNative {
  static void ManagedToNative(const clr::Ref<M>& m, N* out, const ArgDescriptor* d) {
    if (isNullManaged(m)) [[unlikely]] {
      if (!d) Self::rejectWithoutDescriptor();
      if (d->allowsNull()) return;
      Self::rejectNull(*d);
    }
    GUIDvalue value(GUIDnull);
    InternalAPITypeConverter::ManagedToNative(m->get_Guid(), &value, d);
    *out = N(value.asGUID());
  }
  static void ManagedToNative(const clr::Ref<M>& m, N* out, const ManagedDescriptor& p) {
    withDescriptor(p, [&](const ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

// The same ids to managed (N answers getGUID()): a new M from the runtime Guid of the record.
template <class N, class M>
struct GuidIdToManaged {
  static void NativeToManaged(const N& n, clr::Ref<M>& out) {
    clr::Guid guid;
    InternalAPITypeConverter::NativeToManaged(GUIDvalue(n.getGUID()), guid);
    out = clr::gcnew<M>(guid);
  }
};

// The internal error of a null id converted without a descriptor, with the converter's identity.
Quandrel::Zarpo::Proxy::InternalExceptionProxy missingDescriptor(std::string_view converter,
                                                                 std::string_view message, const char* file,
                                                                 uint_least32_t line);

}  // namespace corebrix
