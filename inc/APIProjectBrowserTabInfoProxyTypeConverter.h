#pragma once
// The tab info has one proxy class and no run-time class: the proxy is built directly and watches the
// object.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIProjectBrowserTabInfoProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIProjectBrowserTabInfoProxyTypeConverter
    : corebrix::BorrowedDirect<ProjectBrowserTabInfo,
                               Quandrel::Zarpo::Proxy::DB::ProjectBrowserTabInfoProxy> {
  static constexpr std::string_view kName = "APIProjectBrowserTabInfoProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ProjectBrowserTabInfo> {
  using type = APIProjectBrowserTabInfoProxyTypeConverter;
};
