#pragma once
// Type ids are values: the proxy lends its own id, and receives a private copy of a native one.

#include <corebrixdb/ApiSupport.h>
#include <basekitapi/PlexaTypeIdProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPlexaTypeIdProxyTypeConverter
    : corebrix::RefConverter<APIPlexaTypeIdProxyTypeConverter, PlexaTypeId,
                             Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy,
                             &Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy::getNativeObjectAsPlexaTypeId>,
      corebrix::Copied<PlexaTypeId, Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy> {
  using corebrix::Copied<PlexaTypeId, Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy>::NativeToManaged;
  // The caller's pointer variable is read, never changed.
  static void NativeToManaged(PlexaTypeId*& p, clr::Ref<Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy>& out) {
    NativeToManaged(static_cast<const PlexaTypeId*>(p), out);
  }
  static constexpr std::string_view kName = "APIPlexaTypeIdProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PlexaTypeId> {
  using type = APIPlexaTypeIdProxyTypeConverter;
};
