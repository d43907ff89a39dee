/*
 * Converts points between the managed proxy and the native XYZ, in both directions. Toward native,
 * both overloads share one path that applies the null rule and then reads the three coordinates;
 * toward managed, a new proxy is made.
 */
#pragma once
// Points cross by value, field by field.

#include <basekit/Values.h>
#include <basekitapi/XYZProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIXYZProxyTypeConverter {
  static constexpr std::string_view kName = "APIXYZProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::XYZProxy>& m, XYZ* out,
                              const corebrix::ArgDescriptor* d) {
    using Quandrel::Zarpo::Proxy::DB::XYZProxy;
    // On false nothing is read from m and out is left as it was.
    if (!corebrix::valueRule<APIXYZProxyTypeConverter>(corebrix::isNullManaged(m), d)) return;
    *out = XYZ(XYZProxy::get_X(m), XYZProxy::get_Y(m), XYZProxy::get_Z(m));
  }
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::XYZProxy>& m, XYZ* out,
                              const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
  static void NativeToManaged(const XYZ& n, clr::Ref<Quandrel::Zarpo::Proxy::DB::XYZProxy>& out) {
    // The proxy's constructor takes the whole native point, so no coordinates are picked apart in
    // this direction.
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::XYZProxy>(n);
  }
};

template <>
struct corebrix::LeafConverter<XYZ> {
  using type = APIXYZProxyTypeConverter;
};
