#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIDBViewPlanProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewPlanProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewPlan, Quandrel::Zarpo::Proxy::DB::ViewPlanProxy> {
  static constexpr std::string_view kName = "APIDBViewPlanProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewPlan> {
  using type = APIDBViewPlanProxyTypeConverter;
};
