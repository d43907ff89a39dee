// The creators of this library in the process's runtime map, registered while it loads: every
// element crosses at least as an ElementProxy, every view as a ViewProxy, every document as a
// DocumentProxy; proxy libraries above register their more specific classes beside these.

#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementTypeProxy.h>
#include <dbapi/ViewProxy.h>

#include <foundation/InternalAPITypeMap.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DBView.h>
#include <zarpodb/ElementType.h>

namespace Quandrel::Zarpo::Proxy::DB {
namespace {

template <class Proxy, class Native>
InternalAPIMapsInitializer registration() {
  return InternalAPIMapsInitializer(Native::s_GetARunTimeClass(), &create<Proxy, Native>);
}

const InternalAPIMapsInitializer s_element = registration<ElementProxy, Element>();
const InternalAPIMapsInitializer s_elementType = registration<ElementTypeProxy, ElementType>();
const InternalAPIMapsInitializer s_view = registration<ViewProxy, DBView>();
const InternalAPIMapsInitializer s_document = registration<DocumentProxy, ADocument>();

}  // namespace
}  // namespace Quandrel::Zarpo::Proxy::DB
