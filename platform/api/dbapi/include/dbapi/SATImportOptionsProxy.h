#pragma once
// Options of an import of SAT files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class SATImportOptionsProxy : public StandaloneNativeProxy<SATImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<SATImportOptions>;

  SATImportOptionsProxy(SATImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  SATImportOptions* getNativeObjectAsSATImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::SATImportOptionsProxy::getNativeObjectAsSATImportOptions",
                "SATImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
