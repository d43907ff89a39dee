#include "gensrc/site/APISceneryZarpoExporterOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SceneryZarpoExporterOptionsProxy::SceneryZarpoExporterOptionsProxy(SceneryZarpoExporterOptions* object,
                                                                   bool owned)
    : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> SceneryZarpoExporterOptionsProxy_SceneryZarpoExporterOptions_Creator(void* native,
                                                                                           bool owned) {
  return clr::gcnew<SceneryZarpoExporterOptionsProxy>(static_cast<SceneryZarpoExporterOptions*>(native),
                                                      owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
