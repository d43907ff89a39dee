#pragma once
// Base of the views that show tables (schedules).

#include <dbapi/ViewProxy.h>

class TableView;

namespace Quandrel::Zarpo::Proxy::DB {

class TableViewProxy : public ViewProxy {
 public:
  TableViewProxy(TableView* object, bool owned);
  explicit TableViewProxy(TableView* object);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
