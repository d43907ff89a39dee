#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIImportInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIImportInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<ImportInstance, Quandrel::Zarpo::Proxy::DB::ImportInstanceProxy> {
  static constexpr std::string_view kName = "APIImportInstanceProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ImportInstance> {
  using type = APIImportInstanceProxyTypeConverter;
};
