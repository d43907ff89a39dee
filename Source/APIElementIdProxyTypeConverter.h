/*
 * Carries an element id between its managed proxy and the native ElementId. A managed id passes
 * the null rule and is then rebuilt from its number; a native id is wrapped in a new proxy.
 */
#pragma once
// Element ids cross by value.

#include <basekit/Values.h>
#include <basekitapi/ElementIdProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIElementIdProxyTypeConverter {
  static constexpr std::string_view kName = "APIElementIdProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  // The null test is the id proxy's own equality against null.
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>& m, ElementId* out,
                              const corebrix::ArgDescriptor* d) {
    // On a false answer *out keeps the value the caller gave it, so callers should start from an
    // id that can stand for null.
    if (!corebrix::valueRule<APIElementIdProxyTypeConverter>(corebrix::isNullManaged(m), d)) return;
    *out = ElementId(Quandrel::Zarpo::Proxy::DB::ElementIdProxy::get_Value(m));
  }
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>& m, ElementId* out,
                              const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
  static void NativeToManaged(const ElementId& n, clr::Ref<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>& out) {
    // Converting the same id twice gives two proxy objects, so compare them by value and not by
    // reference.
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>(n);
  }
};

template <>
struct corebrix::LeafConverter<ElementId> {
  using type = APIElementIdProxyTypeConverter;
};
