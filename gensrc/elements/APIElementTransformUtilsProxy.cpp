#include "gensrc/elements/APIElementTransformUtilsProxy.h"
