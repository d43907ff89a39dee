/*
 * Pairs a native DWGImportOptions with the managed object that owns or borrows it, and lends it
 * out on request.
 */
#pragma once
// Options of an import of DWG files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class DWGImportOptionsProxy : public NativeObjectProxy<DWGImportOptions> {
 public:
  using BaseType = NativeObjectProxy<DWGImportOptions>;

  DWGImportOptionsProxy(DWGImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  DWGImportOptions* getNativeObjectAsDWGImportOptions() const {
    // Both names are plain literals, so a rename has to be carried over here by hand.
    return live(u"Quandrel::Zarpo::Proxy::DB::DWGImportOptionsProxy::getNativeObjectAsDWGImportOptions",
                "DWGImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
