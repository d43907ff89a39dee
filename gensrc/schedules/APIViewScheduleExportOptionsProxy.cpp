/*
 * Hands the export options to the OwnedValueProxy base, then fetches them through getValidObject()
 * when native code needs the pointer.
 */
#include "gensrc/schedules/APIViewScheduleExportOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewScheduleExportOptionsProxy::ViewScheduleExportOptionsProxy(ViewScheduleExportOptions* object, bool owned)
    : OwnedValueProxy(object, owned) {}

ViewScheduleExportOptions* ViewScheduleExportOptionsProxy::getNativeObjectAsViewScheduleExportOptions() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
