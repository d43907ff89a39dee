#pragma once
// Resource types come out of native calls through their GUID.

#include <basekit/Values.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/ExternalResourceTypeProxy.h>

#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIExternalResourceTypeProxyTypeConverter {
  static constexpr std::string_view kName = "APIExternalResourceTypeProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  static void NativeToManaged(const ExternalResourceType& n,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::ExternalResourceTypeProxy>& out) {
    clr::Guid guid;
    APIGUIDvalueProxyTypeConverter::NativeToManaged(GUIDvalue(n.getGUID()), guid);
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ExternalResourceTypeProxy>(guid);
  }
};

template <>
struct corebrix::LeafConverter<ExternalResourceType> {
  using type = APIExternalResourceTypeProxyTypeConverter;
};
