/*
 * Selects how a native AnalyticalAutomationClientManager becomes a proxy and registers that choice
 * for the type.
 */
#pragma once
// The application's manager comes back in a new proxy that only watches it.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIAnalyticalAutomationClientManagerProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// BorrowedDirect names the proxy class outright, with no lookup of a most derived registered
// class.
struct APIAnalyticalAutomationClientManagerProxyTypeConverter
    : corebrix::BorrowedDirect<
          AnalyticalAutomationClientManager,
          Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalAutomationClientManagerProxy> {
  static constexpr std::string_view kName = "APIAnalyticalAutomationClientManagerProxyTypeConverter";
};

// Must be declared before anything instantiates LeafConverter for this type; a later
// specialization would be ill-formed.
template <>
struct corebrix::LeafConverter<AnalyticalAutomationClientManager> {
  using type = APIAnalyticalAutomationClientManagerProxyTypeConverter;
};
