/*
 * Holds the native scenery export options behind a proxy that can either own or watch them, and
 * names a creator for that proxy.
 */
#pragma once
// Options of the scenery export: owned when handed over, else watched.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The base gets the class name as an argument because this class, and so its kClass, is still
// incomplete when the base is instantiated.
class SceneryZarpoExporterOptionsProxy
    : public corebrix::WeakOrOwnedProxy<SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions,
                                        "Quandrel::Zarpo::Proxy::DB::SceneryZarpoExporterOptionsProxy"> {
 public:
  // The same text as the base's last argument; change both together.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SceneryZarpoExporterOptionsProxy";

  SceneryZarpoExporterOptionsProxy(SceneryZarpoExporterOptions* object, bool owned);

  // Goes through getValidObject instead of keeping a pointer, because a watched object's life
  // isn't the proxy's to control.
  SceneryZarpoExporterOptions* getNativeObjectAsSceneryZarpoExporterOptions() { return getValidObject(); }
};

inline constexpr auto& SceneryZarpoExporterOptionsProxy_SceneryZarpoExporterOptions_Creator =
    create<SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
