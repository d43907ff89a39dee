/*
 * Carries an AColor by value, so there is no native object to own or release.
 */
#pragma once
// An immutable colour.

#include <basekit/Values.h>
#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ColorProxy : public clr::Object {
 public:
  using BaseType = clr::Object;

  explicit ColorProxy(AColor color) noexcept : m_color(color) {}

  AColor getAColor() const noexcept { return m_color; }

 private:
  // Set only by the constructor; no member changes it.
  AColor m_color;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
