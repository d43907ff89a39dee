#pragma once
// The creator lookup now lives under the foundation's name of its unit; this name stays for the
// units that still include it.

#include "runtime/InternalAPITypeMap.h"
