/*
 * Turns a managed surface parameter into a native UV, in that direction only. Both overloads run
 * the same null rule before the two coordinates are read and a whole new UV is assigned.
 */
#pragma once
// Surface parameters go into native calls by value, field by field.

#include <basekit/Values.h>
#include <basekitapi/UVProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIUVProxyTypeConverter {
  static constexpr std::string_view kName = "APIUVProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::UVProxy>& m, UV* out,
                              const corebrix::ArgDescriptor* d) {
    using Quandrel::Zarpo::Proxy::DB::UVProxy;
    // Must stay ahead of the reads of U and V. On false the function returns with out still
    // holding what the caller put there.
    if (!corebrix::valueRule<APIUVProxyTypeConverter>(corebrix::isNullManaged(m), d)) return;
    *out = UV(UVProxy::get_U(m), UVProxy::get_V(m));
  }
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::UVProxy>& m, UV* out,
                              const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
};

template <>
struct corebrix::LeafConverter<UV> {
  using type = APIUVProxyTypeConverter;
};
