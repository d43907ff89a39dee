/*
 * Keeps a native SATImportOptions for managed code, as its owner or a borrower, and gives native
 * calls the pointer.
 */
#pragma once
// Options of an import of SAT files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class SATImportOptionsProxy : public NativeObjectProxy<SATImportOptions> {
 public:
  using BaseType = NativeObjectProxy<SATImportOptions>;

  // The same object must not be given to two owning proxies, or it would be deleted twice.
  SATImportOptionsProxy(SATImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  SATImportOptions* getNativeObjectAsSATImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::SATImportOptionsProxy::getNativeObjectAsSATImportOptions",
                "SATImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
