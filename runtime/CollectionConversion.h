#pragma once
// The collection forms now live under the foundation's name of their class; this name stays for
// the units that still include it.

#include "runtime/InternalAPITypeConverter.h"
