#pragma once
// A transform crosses by pointer: lent from its proxy on the way in, handed over in an owner to a
// new proxy on the way out. It is never copied here.

#include <geomkit/Pick.h>
#include <basekitapi/TransformProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APITrfProxyTypeConverter
    : corebrix::RefConverter<APITrfProxyTypeConverter, Trf, Quandrel::Zarpo::Proxy::DB::TransformProxy,
                             &Quandrel::Zarpo::Proxy::DB::TransformProxy::getNativeObjectAsTrf>,
      corebrix::OwnedDirect<Trf, Quandrel::Zarpo::Proxy::DB::TransformProxy> {
  static constexpr std::string_view kName = "APITrfProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Trf> {
  using type = APITrfProxyTypeConverter;
};
