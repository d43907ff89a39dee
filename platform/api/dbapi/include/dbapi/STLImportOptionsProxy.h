#pragma once
// Options of an import of STL files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class STLImportOptionsProxy : public StandaloneNativeProxy<STLImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<STLImportOptions>;

  STLImportOptionsProxy(STLImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  STLImportOptions* getNativeObjectAsSTLImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::STLImportOptionsProxy::getNativeObjectAsSTLImportOptions",
                "STLImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
