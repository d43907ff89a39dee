#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIPointCloudTypeProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointCloudTypeProxyTypeConverter
    : corebrix::BorrowedThroughMap<PointCloudType, Quandrel::Zarpo::Proxy::DB::PointCloudTypeProxy> {
  static constexpr std::string_view kName = "APIPointCloudTypeProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<PointCloudType> {
  using type = APIPointCloudTypeProxyTypeConverter;
};
