#pragma once
// Surface parameters go into native calls by value, field by field.

#include <basekit/Values.h>
#include <basekitapi/UVProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIUVProxyTypeConverter {
  static constexpr std::string_view kName = "APIUVProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::UVProxy>& m, UV* out,
                              const corebrix::ArgDescriptor* d) {
    using Quandrel::Zarpo::Proxy::DB::UVProxy;
    if (!corebrix::valueRule(corebrix::isNullManaged(m), d, kName, kSite)) return;
    *out = UV(UVProxy::get_U(m), UVProxy::get_V(m));
  }
};

template <>
struct corebrix::LeafConverter<UV> {
  using type = APIUVProxyTypeConverter;
};
