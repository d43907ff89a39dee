/*
 * Carries one native STLImportOptions to managed callers, leaving ownership and disposal to the
 * base class.
 */
#pragma once
// Options of an import of STL files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class STLImportOptionsProxy : public NativeObjectProxy<STLImportOptions> {
 public:
  using BaseType = NativeObjectProxy<STLImportOptions>;

  STLImportOptionsProxy(STLImportOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  // The pointer comes from live(), which gets this accessor's name and the native class name to
  // report a failure with.
  STLImportOptions* getNativeObjectAsSTLImportOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::STLImportOptionsProxy::getNativeObjectAsSTLImportOptions",
                "STLImportOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
