#pragma once
// A copy of a field that may be added to a schedule. Two proxies are equal when their fields are.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SchedulableFieldProxy
    : public corebrix::OwnedValueProxy<SchedulableFieldProxy, SchedulableField,
                                       "Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy",
                                       "SchedulableField"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SchedulableFieldProxy";

  SchedulableFieldProxy(SchedulableField* object, bool owned);

  SchedulableField* getNativeObjectAsSchedulableField();

  // Both null: equal; one null: not; else the native fields compare (a disposed one fails).
  static bool op_Equality(const clr::Ref<SchedulableFieldProxy>& a, const clr::Ref<SchedulableFieldProxy>& b);
  friend bool operator==(const clr::Ref<SchedulableFieldProxy>& a, const clr::Ref<SchedulableFieldProxy>& b) {
    return op_Equality(a, b);
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
