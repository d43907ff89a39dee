#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIDBView3dProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBView3dProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBView3d, Quandrel::Zarpo::Proxy::DB::View3DProxy> {
  static constexpr std::string_view kName = "APIDBView3dProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBView3d> {
  using type = APIDBView3dProxyTypeConverter;
};
