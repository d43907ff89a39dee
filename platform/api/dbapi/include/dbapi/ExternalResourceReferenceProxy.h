#pragma once
// A resource that lives outside the document.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ExternalResourceReferenceProxy : public StandaloneNativeProxy<ExternalResourceReference> {
 public:
  using BaseType = StandaloneNativeProxy<ExternalResourceReference>;

  ExternalResourceReferenceProxy(ExternalResourceReference* object, bool owned) noexcept
      : BaseType(object, owned) {}

  ExternalResourceReference* getNativeObjectAsExternalResourceReference() const {
    return live(
        u"Quandrel::Zarpo::Proxy::DB::ExternalResourceReferenceProxy::"
        u"getNativeObjectAsExternalResourceReference",
        "ExternalResourceReference");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
