/*
 * Keeps a point's coordinates inside the managed object itself, with no native pointer behind
 * them.
 */
#pragma once
// An immutable point or vector.

#include <basekit/Values.h>
#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class XYZProxy : public clr::Object {
 public:
  using BaseType = clr::Object;

  // Copies the point, so the source may be a temporary or change later.
  explicit XYZProxy(const XYZ& point) noexcept : m_point(point) {}
  XYZProxy(double x, double y, double z) noexcept : m_point(x, y, z) {}

  // Static with the handle as a parameter, like the other proxies' get_ members.
  static double get_X(const clr::Ref<XYZProxy>& self) { return self->m_point.x; }
  static double get_Y(const clr::Ref<XYZProxy>& self) { return self->m_point.y; }
  static double get_Z(const clr::Ref<XYZProxy>& self) { return self->m_point.z; }

 private:
  XYZ m_point;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
