#pragma once
// What a reference into an element's geometry names: a curve or edge, or a face.

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

enum class ElementReferenceTypeProxy : int32_t {
  REFERENCE_TYPE_NONE = 0,
  REFERENCE_TYPE_LINEAR = 1,
  REFERENCE_TYPE_SURFACE = 2,
};

}  // namespace Quandrel::Zarpo::Proxy::DB
