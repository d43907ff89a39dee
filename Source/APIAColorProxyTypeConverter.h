/*
 * Carries a colour between its managed proxy and the native AColor. Both ManagedToNative overloads
 * end in the one that takes a descriptor pointer, where valueRule settles null before the proxy is
 * touched.
 */
#pragma once
// Colours cross as the packed value that ColorProxy is built from and returns.

#include <basekit/Values.h>
#include <basekitapi/ColorProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIAColorProxyTypeConverter {
  static constexpr std::string_view kName = "APIAColorProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ColorProxy>& m, AColor* out,
                              const corebrix::ArgDescriptor* d) {
    // When valueRule answers false the conversion ends with *out as the caller made it. The test
    // must stay first, because getAColor is called through m.
    if (!corebrix::valueRule<APIAColorProxyTypeConverter>(corebrix::isNullManaged(m), d)) return;
    *out = m->getAColor();
  }
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ColorProxy>& m, AColor* out,
                              const corebrix::ManagedDescriptor& p) {
    // The pointer d selects the overload above, not this one again.
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
  static void NativeToManaged(const AColor& n, clr::Ref<Quandrel::Zarpo::Proxy::DB::ColorProxy>& out) {
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ColorProxy>(n);
  }
};

template <>
struct corebrix::LeafConverter<AColor> {
  using type = APIAColorProxyTypeConverter;
};
