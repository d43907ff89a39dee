#pragma once
// The look of a table cell.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class TableCellStyleProxy : public NativeObjectProxy<TableCellStyle> {
 public:
  using BaseType = NativeObjectProxy<TableCellStyle>;

  TableCellStyleProxy(TableCellStyle* object, bool owned) noexcept : BaseType(object, owned) {}
  // Takes over a new object that nothing else owns.
  explicit TableCellStyleProxy(TableCellStyle* object) noexcept : BaseType(object, true) {}

  TableCellStyle* getNativeObjectAsTableCellStyle() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::TableCellStyleProxy::getNativeObjectAsTableCellStyle",
                "TableCellStyle");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
