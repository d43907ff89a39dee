/*
 * Supplies both directions for data items from shared templates, adding only the null rejection
 * and the name used in its errors.
 */
#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIExternalDataManagerDataItemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The converter passes itself as the first argument of RefConverter, which lets that base reach
// rejectNull statically, with no virtual call. The getter is a template argument too, so it is
// fixed at compile time.
struct APIExternalDataManagerDataItemProxyTypeConverter
    : corebrix::RefConverter<APIExternalDataManagerDataItemProxyTypeConverter, ExternalDataManagerDataItem,
                             Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy,
                             &Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy::
                                 getNativeObjectAsExternalDataManagerDataItem>,
      corebrix::Copied<ExternalDataManagerDataItem,
                       Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy> {
  static constexpr std::string_view kName = "APIExternalDataManagerDataItemProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    // __FILE__ and __LINE__ expand here, so the exception carries this header's position and not
    // that of a shared template.
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ExternalDataManagerDataItem> {
  using type = APIExternalDataManagerDataItemProxyTypeConverter;
};
