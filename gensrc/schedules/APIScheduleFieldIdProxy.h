#pragma once
// The id of a field of a schedule, held by value: it names the field and owns nothing.

#include <clr/Object.h>

#include <cstdint>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleFieldIdProxy : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy";

  explicit ScheduleFieldIdProxy(int32_t id) noexcept : m_id(id) {}

  static int32_t get_IntegerValue(const clr::Ref<ScheduleFieldIdProxy>& self);

  // Both null: equal; one null: not; else the ids compare.
  static bool op_Equality(const clr::Ref<ScheduleFieldIdProxy>& a,
                          const clr::Ref<ScheduleFieldIdProxy>& b) noexcept;
  friend bool operator==(const clr::Ref<ScheduleFieldIdProxy>& a,
                         const clr::Ref<ScheduleFieldIdProxy>& b) noexcept {
    return op_Equality(a, b);
  }

 private:
  int32_t m_id;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
