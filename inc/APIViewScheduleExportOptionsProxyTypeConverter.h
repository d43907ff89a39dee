#pragma once
// Lent to native calls from the proxy; nothing comes back this way.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIViewScheduleExportOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIViewScheduleExportOptionsProxyTypeConverter
    : corebrix::RefConverter<APIViewScheduleExportOptionsProxyTypeConverter, ViewScheduleExportOptions,
                             Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy,
                             &Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy::
                                 getNativeObjectAsViewScheduleExportOptions> {
  static constexpr std::string_view kName = "APIViewScheduleExportOptionsProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ViewScheduleExportOptions> {
  using type = APIViewScheduleExportOptionsProxyTypeConverter;
};
