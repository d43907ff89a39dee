#pragma once
// Service ids go into native calls through their GUID. Every caller of this converter gives a
// descriptor, so a null id met without one is an internal error rather than a value to leave
// alone.

#include <basekit/Values.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/ExternalServiceIdProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "runtime/ConverterKinds.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

struct APIExternalServiceIdProxyTypeConverter {
  static constexpr std::string_view kName = "APIExternalServiceIdProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  // The null test is the id proxy's own equality against null.
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ExternalServiceIdProxy>& m,
                              ExternalServiceId* out, const corebrix::ArgDescriptor* d) {
    if (corebrix::isNullManaged(m)) [[unlikely]] {
      if (!d) raiseWithoutDescriptor(corebrix::ConverterSite{__FILE__, __LINE__});
      if (d->allowsNull()) return;
      corebrix::rejectNull(*d, kName, kSite);
    }
    GUIDvalue value(GUIDnull);
    APIGUIDvalueProxyTypeConverter::ManagedToNative(m->get_Guid(), &value, d);
    *out = ExternalServiceId(value.asGUID());
  }

 private:
  [[noreturn, gnu::cold, gnu::noinline]] static void raiseWithoutDescriptor(
      const corebrix::ConverterSite& site) {
    using namespace Quandrel::Zarpo::Proxy;
    std::string function(kName);
    function += "::ManagedToNative";
    throw InternalExceptionProxy(FunctionIdProxy::Create(site.file_name(), static_cast<int32_t>(site.line()),
                                                         std::string_view(function)),
                                 clr::str("A null service id was converted without an argument descriptor."));
  }
};

template <>
struct corebrix::LeafConverter<ExternalServiceId> {
  using type = APIExternalServiceIdProxyTypeConverter;
};
