/*
 * Tool arguments go in through the proxy's getter and tool results come out through Copied, with
 * the two directions inherited from separate bases.
 */
#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIExternalDataManagerToolProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIExternalDataManagerToolProxyTypeConverter
    : corebrix::RefConverter<APIExternalDataManagerToolProxyTypeConverter, ExternalDataManagerTool,
                             Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy,
                             &Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy::
                                 getNativeObjectAsExternalDataManagerTool>,
      corebrix::Copied<ExternalDataManagerTool, Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy> {
  static constexpr std::string_view kName = "APIExternalDataManagerToolProxyTypeConverter";
  // A static function, since the converter holds no state and no instance is needed to reject an
  // argument.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// This specialization has to be declared before the first use that would instantiate LeafConverter
// for the tool type; a translation unit that uses it earlier is ill-formed.
template <>
struct corebrix::LeafConverter<ExternalDataManagerTool> {
  using type = APIExternalDataManagerToolProxyTypeConverter;
};
