#pragma once
// The base library's own invariant checks: a failed one is reported through dbgCrash, and the
// expression yields false so that the caller can leave the operation undone.

#include <basekit/Debug.h>

#define BASEKIT_WIDEN2(s) L##s
#define BASEKIT_WIDEN(s) BASEKIT_WIDEN2(s)
#define BASEKIT_CHECK(cond) \
  ((cond) ? true : (dbgCrash("Assertion failed: line %d of %s\n", __LINE__, BASEKIT_WIDEN(__FILE__)), false))
