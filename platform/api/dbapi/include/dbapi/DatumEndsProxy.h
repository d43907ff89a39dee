#pragma once
// The two ends of a datum plane. Crosses as its 32-bit value, unchecked.

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

enum class DatumEndsProxy : int32_t {
  End0 = 0,
  End1 = 1,
};

}  // namespace Quandrel::Zarpo::Proxy::DB
