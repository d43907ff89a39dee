#pragma once
// Element ids cross by value.

#include <basekit/Values.h>
#include <basekitapi/ElementIdProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIElementIdProxyTypeConverter {
  static constexpr std::string_view kName = "APIElementIdProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  // The null test is the id proxy's own equality against null.
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>& m, ElementId* out,
                              const corebrix::ArgDescriptor* d) {
    if (!corebrix::valueRule(corebrix::isNullManaged(m), d, kName, kSite)) return;
    *out = ElementId(Quandrel::Zarpo::Proxy::DB::ElementIdProxy::get_Value(m));
  }
  static void NativeToManaged(const ElementId& n, clr::Ref<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>& out) {
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ElementIdProxy>(n);
  }
};

template <>
struct corebrix::LeafConverter<ElementId> {
  using type = APIElementIdProxyTypeConverter;
};
