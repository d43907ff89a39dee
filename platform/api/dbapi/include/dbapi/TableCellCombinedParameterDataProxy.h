#pragma once
// One parameter of a cell that combines several.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class TableCellCombinedParameterDataProxy : public NativeObjectProxy<TableCellCombinedParameterData> {
 public:
  using BaseType = NativeObjectProxy<TableCellCombinedParameterData>;

  TableCellCombinedParameterDataProxy(TableCellCombinedParameterData* object, bool owned) noexcept
      : BaseType(object, owned) {}
  // Takes over a new object that nothing else owns.
  explicit TableCellCombinedParameterDataProxy(TableCellCombinedParameterData* object) noexcept
      : BaseType(object, true) {}

  TableCellCombinedParameterData* getNativeObjectAsTableCellCombinedParameterData() const {
    return live(
        u"Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy::"
        u"getNativeObjectAsTableCellCombinedParameterData",
        "TableCellCombinedParameterData");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
