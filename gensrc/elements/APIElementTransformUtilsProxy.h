#pragma once
// Moving, copying, mirroring and rotating elements: statics only, never instantiated.

#include <clr/Object.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ElementTransformUtilsProxy final : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ElementTransformUtilsProxy";

  ElementTransformUtilsProxy() = delete;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
