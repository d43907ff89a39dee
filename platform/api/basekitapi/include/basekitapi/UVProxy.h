#pragma once
// An immutable point in the parameter space of a surface.

#include <basekit/Values.h>
#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class UVProxy : public clr::Object {
 public:
  using BaseType = clr::Object;

  explicit UVProxy(const UV& point) noexcept : m_point(point) {}
  UVProxy(double u, double v) noexcept : m_point(u, v) {}

  static double get_U(const clr::Ref<UVProxy>& self) { return self->m_point.u; }
  static double get_V(const clr::Ref<UVProxy>& self) { return self->m_point.v; }

 private:
  UV m_point;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
