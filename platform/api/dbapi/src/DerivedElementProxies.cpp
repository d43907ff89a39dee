/*
 * Implements the thin element proxies that add a typed view of the element that ElementProxy
 * watches. Construction passes the pointer up to ElementProxy, which ignores the owned flag, so
 * none of these proxies ever deletes its element. The typed accessors fetch the live element first
 * and then test its run-time class.
 */
#include <dbapi/CombinableElementProxy.h>
#include <dbapi/ElementTypeProxy.h>
#include <dbapi/SketchBaseProxy.h>
#include <dbapi/TableViewProxy.h>
#include <dbapi/ViewProxy.h>

#include "ElementCast.h"
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <zarpodb/DBView.h>
#include <zarpodb/ElementType.h>

namespace Quandrel::Zarpo::Proxy::DB {

ElementTypeProxy::ElementTypeProxy(ElementType* object, bool owned) : ElementProxy(object, owned) {}
ElementTypeProxy::ElementTypeProxy(ElementType* object) : ElementProxy(object) {}

ElementType* ElementTypeProxy::getNativeObjectAsElementType() const {
  // Two outcomes differ here: a deleted element throws inside getNativeObjectAsElement(), while a
  // live element of another class gives null, so callers must check the result.
  return elementCast<ElementType>(getNativeObjectAsElement());
}

ViewProxy::ViewProxy(DBView* object, bool owned) : ElementProxy(object, owned) {}
ViewProxy::ViewProxy(DBView* object) : ElementProxy(object) {}

DBView* ViewProxy::getNativeObjectAsDBView() const {
  return elementCast<DBView>(getNativeObjectAsElement());
}

// Converting TableView* to DBView* needs the full native class, which the header only
// forward-declares.
TableViewProxy::TableViewProxy(TableView* object, bool owned) : ViewProxy(object, owned) {}
TableViewProxy::TableViewProxy(TableView* object) : ViewProxy(object) {}

CombinableElementProxy::CombinableElementProxy(Element* object, bool owned) : ElementProxy(object, owned) {}
CombinableElementProxy::CombinableElementProxy(Element* object) : ElementProxy(object) {}

SketchBaseProxy::SketchBaseProxy(SketchBase* object, bool owned) : ElementProxy(object, owned) {}
SketchBaseProxy::SketchBaseProxy(SketchBase* object) : ElementProxy(object) {}

SketchBase* SketchBaseProxy::getNativeObjectAsSketchBase() const {
  return elementCast<SketchBase>(getNativeObjectAsElement());
}

}  // namespace Quandrel::Zarpo::Proxy::DB
