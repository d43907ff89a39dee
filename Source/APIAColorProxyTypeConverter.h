#pragma once
// Colours cross as the packed value that ColorProxy is built from and returns.

#include <basekit/Values.h>
#include <basekitapi/ColorProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIAColorProxyTypeConverter {
  static constexpr std::string_view kName = "APIAColorProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ColorProxy>& m, AColor* out,
                              const corebrix::ArgDescriptor* d) {
    if (!corebrix::valueRule(corebrix::isNullManaged(m), d, kName, kSite)) return;
    *out = m->getAColor();
  }
  static void NativeToManaged(const AColor& n, clr::Ref<Quandrel::Zarpo::Proxy::DB::ColorProxy>& out) {
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ColorProxy>(n);
  }
};

template <>
struct corebrix::LeafConverter<AColor> {
  using type = APIAColorProxyTypeConverter;
};
