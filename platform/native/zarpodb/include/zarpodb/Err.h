#pragma once
// The database's error code: 0 is success, anything else a failure the caller reports itself.

#include <cstdint>

using Err = int32_t;
