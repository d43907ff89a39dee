/*
 * Carries a native SKPImportOptions across the managed boundary, owned or borrowed, and lends its
 * pointer to native code.
 */
#pragma once
// Options of an import of SKP files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class SKPImportOptionsProxy : public NativeObjectProxy<SKPImportOptions> {
 public:
  using BaseType = NativeObjectProxy<SKPImportOptions>;

  SKPImportOptionsProxy(SKPImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  // Ownership stays as the constructor set it; the caller gets only a loan.
  SKPImportOptions* getNativeObjectAsSKPImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::SKPImportOptionsProxy::getNativeObjectAsSKPImportOptions",
                "SKPImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
