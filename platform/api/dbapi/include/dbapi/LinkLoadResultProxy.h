#pragma once
// The outcome of loading a link.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class LinkLoadResultProxy : public NativeObjectProxy<LinkLoadResult> {
 public:
  using BaseType = NativeObjectProxy<LinkLoadResult>;

  LinkLoadResultProxy(LinkLoadResult* object, bool owned) noexcept : BaseType(object, owned) {}
  // Takes over a new object that nothing else owns.
  explicit LinkLoadResultProxy(LinkLoadResult* object) noexcept : BaseType(object, true) {}

  LinkLoadResult* getNativeObjectAsLinkLoadResult() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::LinkLoadResultProxy::getNativeObjectAsLinkLoadResult",
                "LinkLoadResult");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
