#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIBrowserOrganizationProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIBrowserOrganizationProxyTypeConverter
    : corebrix::BorrowedThroughMap<BrowserOrganization,
                                   Quandrel::Zarpo::Proxy::DB::BrowserOrganizationProxy> {
  static constexpr std::string_view kName = "APIBrowserOrganizationProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<BrowserOrganization> {
  using type = APIBrowserOrganizationProxyTypeConverter;
};
