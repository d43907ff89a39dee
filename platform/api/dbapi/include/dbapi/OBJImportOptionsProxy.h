#pragma once
// Options of an import of OBJ files.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class OBJImportOptionsProxy : public StandaloneNativeProxy<OBJImportOptions> {
 public:
  using BaseType = StandaloneNativeProxy<OBJImportOptions>;

  OBJImportOptionsProxy(OBJImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  OBJImportOptions* getNativeObjectAsOBJImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::OBJImportOptionsProxy::getNativeObjectAsOBJImportOptions",
                "OBJImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
