#pragma once
// Names an external service by its Guid (get_Guid, inherited). Ids compare by value.

#include <foundation/GuidEnumProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ExternalServiceIdProxy : public GuidEnumProxy {
 public:
  using BaseType = GuidEnumProxy;

  explicit ExternalServiceIdProxy(const clr::Guid& guid) noexcept : BaseType(guid) {}

  // Two nulls are equal, a null and an id are not, two ids are equal when their Guids are.
  static bool op_Equality(const clr::Ref<ExternalServiceIdProxy>& a,
                          const clr::Ref<ExternalServiceIdProxy>& b) noexcept {
    if (!a || !b) return !a && !b;
    return a->get_Guid() == b->get_Guid();
  }
  friend bool operator==(const clr::Ref<ExternalServiceIdProxy>& a,
                         const clr::Ref<ExternalServiceIdProxy>& b) noexcept {
    return op_Equality(a, b);
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
