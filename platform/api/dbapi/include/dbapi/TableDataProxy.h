#pragma once
// The rows and columns of a table view. The view owns its table data, so the proxy borrows it.

#include <corebrixdb/Schedules.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class TableDataProxy : public NativeObjectProxy<TableData> {
 public:
  using BaseType = NativeObjectProxy<TableData>;

  // Out of line: whoever uses the class links this library, which registers its creator while
  // it loads.
  TableDataProxy(TableData* object, bool owned) noexcept;

  TableData* getNativeObjectAsTableData() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::TableDataProxy::getNativeObjectAsTableData", "TableData");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
