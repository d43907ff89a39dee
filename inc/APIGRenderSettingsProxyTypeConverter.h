/*
 * Input and output differ in ownership: a native call works on the object inside the caller's
 * proxy, while a returned proxy has its own clone.
 */
#pragma once
// Rendering settings: the proxy lends its own object, and receives a clone of a native one.

#include <renderkit/RenderKit.h>
#include <renderkitapi/RenderingSettingsProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// Changes that a native call makes to the lent object are therefore seen through the same proxy,
// whereas changes to a returned clone do not reach the native original.
struct APIGRenderSettingsProxyTypeConverter
    : corebrix::RefConverter<
          APIGRenderSettingsProxyTypeConverter, GRenderSettings,
          Quandrel::Zarpo::Proxy::DB::RenderingSettingsProxy,
          &Quandrel::Zarpo::Proxy::DB::RenderingSettingsProxy::getNativeObjectAsGRenderSettings>,
      corebrix::Cloned<GRenderSettings, Quandrel::Zarpo::Proxy::DB::RenderingSettingsProxy> {
  static constexpr std::string_view kName = "APIGRenderSettingsProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GRenderSettings> {
  using type = APIGRenderSettingsProxyTypeConverter;
};
