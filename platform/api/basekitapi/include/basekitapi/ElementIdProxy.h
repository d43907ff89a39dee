#pragma once
// An element id by value: equal ids are equal proxies, so sets of ids hold each id once.

#include <basekit/Values.h>
#include <clr/Object.h>

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

class ElementIdProxy : public clr::Object {
 public:
  using BaseType = clr::Object;

  explicit ElementIdProxy(ElementId id) noexcept : m_id(id) {}
  explicit ElementIdProxy(int64_t id) noexcept : m_id(id) {}

  static int64_t get_Value(const clr::Ref<ElementIdProxy>& self) { return self->m_id.asInt64(); }

  // Two nulls are equal, a null and an id are not, two ids are equal when their values are.
  // Inline: it is the null test of every id a conversion reads.
  static bool op_Equality(const clr::Ref<ElementIdProxy>& a, const clr::Ref<ElementIdProxy>& b) noexcept {
    if (!a || !b) return !a && !b;
    return a.get()->m_id == b.get()->m_id;
  }
  friend bool operator==(const clr::Ref<ElementIdProxy>& a, const clr::Ref<ElementIdProxy>& b) noexcept {
    return op_Equality(a, b);
  }

  bool Equals(const clr::Ref<clr::Object>& other) const override;
  int32_t GetHashCode() const override;

 private:
  ElementId m_id;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
