#pragma once
// Options of an import of SKP files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class SKPImportOptionsProxy : public StandaloneNativeProxy<SKPImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<SKPImportOptions>;

  SKPImportOptionsProxy(SKPImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  SKPImportOptions* getNativeObjectAsSKPImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::SKPImportOptionsProxy::getNativeObjectAsSKPImportOptions",
                "SKPImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
