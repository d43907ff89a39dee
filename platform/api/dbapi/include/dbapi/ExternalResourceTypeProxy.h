#pragma once
// Names a kind of external resource by its Guid.

#include <foundation/GuidEnumProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ExternalResourceTypeProxy : public GuidEnumProxy {
 public:
  using BaseType = GuidEnumProxy;

  explicit ExternalResourceTypeProxy(const clr::Guid& guid) noexcept : BaseType(guid) {}
};

}  // namespace Quandrel::Zarpo::Proxy::DB
