/*
 * Holds a native ExternalResourceReference, owned or borrowed, and returns its pointer to native
 * callers by way of live().
 */
#pragma once
// A resource that lives outside the document.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ExternalResourceReferenceProxy : public NativeObjectProxy<ExternalResourceReference> {
 public:
  using BaseType = NativeObjectProxy<ExternalResourceReference>;

  ExternalResourceReferenceProxy(ExternalResourceReference* object, bool owned) noexcept
      : BaseType(object, owned) {}

  ExternalResourceReference* getNativeObjectAsExternalResourceReference() const {
    // The two adjacent literals join into one qualified name, so the first has to keep its closing
    // colons.
    return live(
        u"Quandrel::Zarpo::Proxy::DB::ExternalResourceReferenceProxy::"
        u"getNativeObjectAsExternalResourceReference",
        "ExternalResourceReference");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
