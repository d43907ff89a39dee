#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the proxy
// of its registered class.

#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialColorProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIInitialColorProxyTypeConverter
    : corebrix::RefConverter<
          APIInitialColorProxyTypeConverter, InitialColor,
          Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy,
          &Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy::getNativeObjectAsInitialColor>,
      corebrix::OwnedThroughMap<InitialColor, Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy> {
  static constexpr std::string_view kName = "APIInitialColorProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<InitialColor> {
  using type = APIInitialColorProxyTypeConverter;
};
