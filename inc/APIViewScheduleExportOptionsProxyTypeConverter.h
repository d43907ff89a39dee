/*
 * Turns a ViewScheduleExportOptionsProxy argument into its native pointer through the accessor
 * handed to RefConverter, and names the result as the converter for that native type.
 */
#pragma once
// Lent to native calls from the proxy; nothing comes back this way.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIViewScheduleExportOptionsProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIViewScheduleExportOptionsProxyTypeConverter
    : corebrix::RefConverter<APIViewScheduleExportOptionsProxyTypeConverter, ViewScheduleExportOptions,
                             Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy,
                             &Quandrel::Zarpo::Proxy::DB::ViewScheduleExportOptionsProxy::
                                 getNativeObjectAsViewScheduleExportOptions> {
  static constexpr std::string_view kName = "APIViewScheduleExportOptionsProxyTypeConverter";
  // Throws and does not return. The file and line passed on are this header's, not the caller's,
  // because the macros expand here.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// This specialization has to be visible before LeafConverter is first instantiated for the type.
template <>
struct corebrix::LeafConverter<ViewScheduleExportOptions> {
  using type = APIViewScheduleExportOptionsProxyTypeConverter;
};
