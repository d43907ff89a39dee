/*
 * Holds a native FormatOptions that it owns or borrows, and lends the pointer to native code.
 */
#pragma once
// How values of a spec are formatted.

#include <basekitapi/NativeObjectProxy.h>
#include <corebrixdb/ApiSupport.h>

namespace Quandrel::Zarpo::Proxy::DB {

class FormatOptionsProxy : public BaseKitNativeProxy<FormatOptions> {
 public:
  using BaseType = BaseKitNativeProxy<FormatOptions>;

  // With owned false the object belongs to someone else and has to outlive its use here.
  FormatOptionsProxy(FormatOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  FormatOptions* getNativeObjectAsFormatOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::FormatOptionsProxy::getNativeObjectAsFormatOptions",
                "FormatOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
