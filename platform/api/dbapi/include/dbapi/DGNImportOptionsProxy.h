#pragma once
// Options of an import of DGN files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class DGNImportOptionsProxy : public StandaloneNativeProxy<DGNImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<DGNImportOptions>;

  DGNImportOptionsProxy(DGNImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  DGNImportOptions* getNativeObjectAsDGNImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::DGNImportOptionsProxy::getNativeObjectAsDGNImportOptions",
                "DGNImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
