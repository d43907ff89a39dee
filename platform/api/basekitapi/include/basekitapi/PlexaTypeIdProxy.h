#pragma once
// The id of a unit, a spec or another typed entity.

#include <basekitapi/NativeObjectProxy.h>
#include <corebrixdb/ApiSupport.h>

namespace Quandrel::Zarpo::Proxy::DB {

class PlexaTypeIdProxy : public BaseKitNativeProxy<PlexaTypeId> {
 public:
  using BaseType = BaseKitNativeProxy<PlexaTypeId>;

  PlexaTypeIdProxy(PlexaTypeId* object, bool owned) noexcept : BaseType(object, owned) {}

  PlexaTypeId* getNativeObjectAsPlexaTypeId() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::PlexaTypeIdProxy::getNativeObjectAsPlexaTypeId", "PlexaTypeId");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
