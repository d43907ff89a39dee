#pragma once
// Every header of the element, geometry and graphics libraries.

#include <corebrixdb/Analysis.h>
#include <corebrixdb/Annotation.h>
#include <corebrixdb/Bridges.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Lighting.h>
#include <corebrixdb/Schedules.h>
#include <corebrixdb/Site.h>
#include <corebrixdb/Views.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <renderkit/RenderKit.h>
