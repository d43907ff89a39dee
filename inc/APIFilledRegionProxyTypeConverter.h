#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIFilledRegionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIFilledRegionProxyTypeConverter
    : corebrix::BorrowedThroughMap<FilledRegion, Quandrel::Zarpo::Proxy::DB::FilledRegionProxy> {
  static constexpr std::string_view kName = "APIFilledRegionProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<FilledRegion> {
  using type = APIFilledRegionProxyTypeConverter;
};
