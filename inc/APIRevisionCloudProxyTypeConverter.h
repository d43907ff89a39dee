#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIRevisionCloudProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIRevisionCloudProxyTypeConverter
    : corebrix::BorrowedThroughMap<RevisionCloud, Quandrel::Zarpo::Proxy::DB::RevisionCloudProxy> {
  static constexpr std::string_view kName = "APIRevisionCloudProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<RevisionCloud> {
  using type = APIRevisionCloudProxyTypeConverter;
};
