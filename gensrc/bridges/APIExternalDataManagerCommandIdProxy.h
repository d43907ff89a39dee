#pragma once
// The id of a command of the external data manager: a Guid, held by the foundation's base.

#include <clr/Guid.h>
#include <foundation/GuidEnumProxy.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::UI {

class ExternalDataManagerCommandIdProxy : public GuidEnumProxy {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy";
  using BaseType = GuidEnumProxy;

  explicit ExternalDataManagerCommandIdProxy(const clr::Guid& guid) noexcept : GuidEnumProxy(guid) {}

  // Both null: equal; one null: not; else the Guids compare.
  static bool op_Equality(const clr::Ref<ExternalDataManagerCommandIdProxy>& a,
                          const clr::Ref<ExternalDataManagerCommandIdProxy>& b) noexcept;
  friend bool operator==(const clr::Ref<ExternalDataManagerCommandIdProxy>& a,
                         const clr::Ref<ExternalDataManagerCommandIdProxy>& b) noexcept {
    return op_Equality(a, b);
  }
};

}  // namespace Quandrel::Zarpo::Proxy::UI
