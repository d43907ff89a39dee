/*
 * Lets managed code hold a native DGNImportOptions, as owner or borrower, and native code get at
 * it again.
 */
#pragma once
// Options of an import of DGN files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class DGNImportOptionsProxy : public NativeObjectProxy<DGNImportOptions> {
 public:
  using BaseType = NativeObjectProxy<DGNImportOptions>;

  // Pass true only for an object that nothing else will delete.
  DGNImportOptionsProxy(DGNImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  DGNImportOptions* getNativeObjectAsDGNImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::DGNImportOptionsProxy::getNativeObjectAsDGNImportOptions",
                "DGNImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
