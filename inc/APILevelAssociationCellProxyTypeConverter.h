#pragma once
// A native cell comes back in a new proxy of its registered class that borrows it.

#include <corebrixdb/Datums.h>

#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APILevelAssociationCellProxyTypeConverter
    : corebrix::BorrowedThroughMap<LevelAssociationCell,
                                   Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy> {
  static constexpr std::string_view kName = "APILevelAssociationCellProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<LevelAssociationCell> {
  using type = APILevelAssociationCellProxyTypeConverter;
};
