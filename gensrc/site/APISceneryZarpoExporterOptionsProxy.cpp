/*
 * Passes the export options and the owned flag to the base, which keeps the object or only watches
 * it accordingly.
 */
#include "gensrc/site/APISceneryZarpoExporterOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SceneryZarpoExporterOptionsProxy::SceneryZarpoExporterOptionsProxy(SceneryZarpoExporterOptions* object,
                                                                   bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
