#pragma once
// Import options only go into native calls, lent from their proxy.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/STEPImportOptionsProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APISTEPImportOptionsProxyTypeConverter
    : corebrix::RefConverter<
          APISTEPImportOptionsProxyTypeConverter, STEPImportOptions,
          Quandrel::Zarpo::Proxy::DB::STEPImportOptionsProxy,
          &Quandrel::Zarpo::Proxy::DB::STEPImportOptionsProxy::getNativeObjectAsSTEPImportOptions> {
  static constexpr std::string_view kName = "APISTEPImportOptionsProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<STEPImportOptions> {
  using type = APISTEPImportOptionsProxyTypeConverter;
};
