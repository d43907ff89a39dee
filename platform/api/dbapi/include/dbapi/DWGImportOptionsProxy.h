#pragma once
// Options of an import of DWG files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class DWGImportOptionsProxy : public StandaloneNativeProxy<DWGImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<DWGImportOptions>;

  DWGImportOptionsProxy(DWGImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  DWGImportOptions* getNativeObjectAsDWGImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::DWGImportOptionsProxy::getNativeObjectAsDWGImportOptions",
                "DWGImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
