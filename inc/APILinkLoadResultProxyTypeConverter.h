#pragma once
// A load result handed over in an owner goes to the proxy's one-argument constructor, which
// takes it over.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/LinkLoadResultProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILinkLoadResultProxyTypeConverter
    : corebrix::OwnedDirect<LinkLoadResult, Quandrel::Zarpo::Proxy::DB::LinkLoadResultProxy, true> {
  static constexpr std::string_view kName = "APILinkLoadResultProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LinkLoadResult> {
  using type = APILinkLoadResultProxyTypeConverter;
};
