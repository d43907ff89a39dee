#pragma once
// An outline comes out of native calls as a private copy that its proxy owns.

#include <geomkit/Pick.h>
#include <basekitapi/OutlineProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIOutlineProxyTypeConverter : corebrix::Copied<Outline, Quandrel::Zarpo::Proxy::DB::OutlineProxy> {
  static constexpr std::string_view kName = "APIOutlineProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<Outline> {
  using type = APIOutlineProxyTypeConverter;
};
