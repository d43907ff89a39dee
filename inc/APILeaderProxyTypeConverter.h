#pragma once
// Lent to native calls from the proxy; a new one is handed over in an owner and taken over by the
// proxy of its registered class.

#include <corebrixdb/Datums.h>

#include "gensrc/elements/APILeaderProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILeaderProxyTypeConverter
    : corebrix::RefConverter<APILeaderProxyTypeConverter, Leader, Quandrel::Zarpo::Proxy::DB::LeaderProxy,
                             &Quandrel::Zarpo::Proxy::DB::LeaderProxy::getNativeObjectAsLeader>,
      corebrix::OwnedThroughMap<Leader, Quandrel::Zarpo::Proxy::DB::LeaderProxy> {
  static constexpr std::string_view kName = "APILeaderProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Leader> {
  using type = APILeaderProxyTypeConverter;
};
