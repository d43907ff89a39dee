#pragma once
#include <dbapi/ElementProxy.h>

class DBView;

namespace Quandrel::Zarpo::Proxy::DB {

class ViewProxy : public ElementProxy {
 public:
  ViewProxy(DBView* object, bool owned);
  explicit ViewProxy(DBView* object);

  // The watched element as a view; fails as getNativeObjectAsElement() does.
  DBView* getNativeObjectAsDBView() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
