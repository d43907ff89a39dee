#pragma once
// An external data manager server reaches the managed side only: as the add-in's own object
// behind its bridge, or wrapped when the implementation is native.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIIExternalDataManagerServerProxy.h"
#include "runtime/InterfaceConverter.h"

#include <string_view>

struct APIIExternalDataManagerServerProxyTypeConverter
    : corebrix::InterfaceToManaged<IExternalDataManagerServer,
                                   Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerBase,
                                   Quandrel::Zarpo::Proxy::UI::IExternalDataManagerServerNativeWrapper> {
  static constexpr std::string_view kName = "APIIExternalDataManagerServerProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<IExternalDataManagerServer> {
  using type = APIIExternalDataManagerServerProxyTypeConverter;
  static constexpr bool isInterface = true;
};
