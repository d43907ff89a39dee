// The model path and table data proxies and their creators in the process's runtime map,
// registered while this library loads.

#include <dbapi/ModelPathProxy.h>
#include <dbapi/TableDataProxy.h>

#include <foundation/InternalAPITypeMap.h>

namespace Quandrel::Zarpo::Proxy::DB {

ModelPathProxy::ModelPathProxy(ModelPath* object, bool owned) noexcept : BaseType(object, owned) {}

// Table data belongs to its view whatever `owned` says.
TableDataProxy::TableDataProxy(TableData* object, bool /*owned*/) noexcept : BaseType(object, false) {}

namespace {

clr::Ref<clr::Object> createModelPathProxy(void* native, bool owned) {
  return clr::gcnew<ModelPathProxy>(static_cast<ModelPath*>(native), owned);
}

clr::Ref<clr::Object> createTableDataProxy(void* native, bool owned) {
  return clr::gcnew<TableDataProxy>(static_cast<TableData*>(native), owned);
}

const InternalAPIMapsInitializer s_modelPath(ModelPath::s_GetARunTimeClass(), &createModelPathProxy);
const InternalAPIMapsInitializer s_tableData(TableData::s_GetARunTimeClass(), &createTableDataProxy);

}  // namespace
}  // namespace Quandrel::Zarpo::Proxy::DB
