#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIPointCloudInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointCloudInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<PointCloudInstance, Quandrel::Zarpo::Proxy::DB::PointCloudInstanceProxy> {
  static constexpr std::string_view kName = "APIPointCloudInstanceProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<PointCloudInstance> {
  using type = APIPointCloudInstanceProxyTypeConverter;
};
