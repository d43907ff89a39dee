#pragma once
// A native level comes back in a new proxy of its registered class that borrows it from the
// document.

#include <corebrixdb/Datums.h>

#include "gensrc/elements/APILevelProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILevelProxyTypeConverter
    : corebrix::BorrowedThroughMap<Level, Quandrel::Zarpo::Proxy::DB::LevelProxy> {
  static constexpr std::string_view kName = "APILevelProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<Level> {
  using type = APILevelProxyTypeConverter;
};
