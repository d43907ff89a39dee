/*
 * Wraps a native OBJImportOptions, owned or borrowed, so that managed code can hold it and native
 * code can reach it.
 */
#pragma once
// Options of an import of OBJ files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class OBJImportOptionsProxy : public NativeObjectProxy<OBJImportOptions> {
 public:
  using BaseType = NativeObjectProxy<OBJImportOptions>;

  OBJImportOptionsProxy(OBJImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  // Const covers the proxy only: the options themselves can be changed through the returned
  // pointer.
  OBJImportOptions* getNativeObjectAsOBJImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::OBJImportOptionsProxy::getNativeObjectAsOBJImportOptions",
                "OBJImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
