#pragma once
// The setting is a value: the proxy lends its own to native calls and owns a clone of a native one.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIOrdinateDimSettingProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIOrdinateDimSettingProxyTypeConverter
    : corebrix::RefConverter<
          APIOrdinateDimSettingProxyTypeConverter, OrdinateDimSetting,
          Quandrel::Zarpo::Proxy::DB::OrdinateDimensionSettingProxy,
          &Quandrel::Zarpo::Proxy::DB::OrdinateDimensionSettingProxy::getNativeObjectAsOrdinateDimSetting>,
      corebrix::Cloned<OrdinateDimSetting, Quandrel::Zarpo::Proxy::DB::OrdinateDimensionSettingProxy> {
  static constexpr std::string_view kName = "APIOrdinateDimSettingProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<OrdinateDimSetting> {
  using type = APIOrdinateDimSettingProxyTypeConverter;
};
