/*
 * Holds a native CopyPasteOptions, owned or borrowed, for managed code and lends the pointer to
 * native calls.
 */
#pragma once
// How elements are pasted into another document.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class CopyPasteOptionsProxy : public NativeObjectProxy<CopyPasteOptions> {
 public:
  using BaseType = NativeObjectProxy<CopyPasteOptions>;

  CopyPasteOptionsProxy(CopyPasteOptions* object, bool owned) noexcept : BaseType(object, owned) {}

  // The pointer is lent: callers must not delete it or keep it longer than the object lives.
  CopyPasteOptions* getNativeObjectAsCopyPasteOptions() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::CopyPasteOptionsProxy::getNativeObjectAsCopyPasteOptions",
                "CopyPasteOptions");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
