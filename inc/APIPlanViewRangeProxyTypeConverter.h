#pragma once
// A view range is a value: the proxy lends its own range to native calls and receives a private copy of
// a native one.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIPlanViewRangeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPlanViewRangeProxyTypeConverter
    : corebrix::RefConverter<APIPlanViewRangeProxyTypeConverter, PlanViewRange,
                             Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy,
                             &Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy::getNativeObjectAsPlanViewRange>,
      corebrix::Copied<PlanViewRange, Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy> {
  static constexpr std::string_view kName = "APIPlanViewRangeProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PlanViewRange> {
  using type = APIPlanViewRangeProxyTypeConverter;
};
