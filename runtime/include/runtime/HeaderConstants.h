#pragma once
// The invalid and default values that the native headers give every unit a copy of. Internal
// linkage, one copy per unit; all are constant-initialised, so each holds its value before any
// initialiser of the library runs and no unit can read one still unset.

#include <basekit/Values.h>
#include <renderkit/RenderKit.h>

constexpr ForeignElemRef invalidForeignElemRef{};
constexpr HostOrLinkElementId invalidRoomBoundingItem{};
constexpr HostOrLinkElementId invalidHostOrLinkElementId{};
constexpr FamElemVisibility invalidFamElemVisibility(-1);
constexpr ExtrusionElemVisibility invalidExtrusionElemVisibility(-1);
constexpr ColorId invalidColorId(-1);
constexpr ColorId defaultColorId(-2);
// All 64 bits set; fixed data, never written by an initialiser.
constexpr ElementId invalidElementId(-1);
