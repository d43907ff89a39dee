#pragma once
// An analytical automation client's callback: out to native code in a new bridge, back as the
// add-in's own object, or wrapped when the implementation is native.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.h"
#include "runtime/InterfaceConverter.h"

#include <string_view>

struct APIIAnalyticalAutomationCallbackProxyTypeConverter
    : corebrix::InterfaceToNative<APIIAnalyticalAutomationCallbackProxyTypeConverter,
                                  IAnalyticalAutomationCallback,
                                  Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBase>,
      corebrix::InterfaceToManaged<
          IAnalyticalAutomationCallback,
          Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackBase,
          Quandrel::Zarpo::Proxy::DB::Structure::IAnalyticalAutomationCallbackNativeWrapper> {
  static constexpr std::string_view kName = "APIIAnalyticalAutomationCallbackProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<IAnalyticalAutomationCallback> {
  using type = APIIAnalyticalAutomationCallbackProxyTypeConverter;
  static constexpr bool isInterface = true;
};
