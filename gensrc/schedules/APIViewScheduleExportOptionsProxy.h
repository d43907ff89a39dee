/*
 * Declares the managed holder of the ViewScheduleExportOptions that a schedule export uses, built
 * on OwnedValueProxy with one typed getter.
 */
#pragma once
// Options of a schedule's text export, owned by the proxy.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The qualified name in the base's arguments and the one in kClass are separate literals that must
// agree.
class ViewScheduleExportOptionsProxy
    : public corebrix::OwnedValueProxy<ViewScheduleExportOptionsProxy, ViewScheduleExportOptions,
                                       "Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy",
                                       "ViewScheduleExportOptions"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy";

  ViewScheduleExportOptionsProxy(ViewScheduleExportOptions* object, bool owned);

  ViewScheduleExportOptions* getNativeObjectAsViewScheduleExportOptions();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
