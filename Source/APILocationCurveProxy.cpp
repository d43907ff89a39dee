#include "Source/APILocationCurveProxy.h"
