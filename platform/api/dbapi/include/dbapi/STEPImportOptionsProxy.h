/*
 * Gives managed code an object over a native STEPImportOptions, owned or borrowed, from which
 * native code takes the pointer.
 */
#pragma once
// Options of an import of STEP files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class STEPImportOptionsProxy : public NativeObjectProxy<STEPImportOptions> {
 public:
  using BaseType = NativeObjectProxy<STEPImportOptions>;

  // The flag is fixed by the creator, who alone knows whether anything else will delete the
  // object.
  STEPImportOptionsProxy(STEPImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  STEPImportOptions* getNativeObjectAsSTEPImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::STEPImportOptionsProxy::getNativeObjectAsSTEPImportOptions",
                "STEPImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
