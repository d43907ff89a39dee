#pragma once
// The order of the library's registrations at load. The units outside the generated unit (the
// curve subclass type maps) register before the generated unit, whatever order the linker puts
// the units in: their statics carry a lower init priority, and the loader runs a library's
// prioritised initialisers in ascending priority before its unprioritised ones. Within a unit,
// statics of one priority run in definition order. The priorities lie above the range the
// toolchain reserves (0 to 100) and leave room between them for the platform's support statics.
//
// A registration the foundation refuses throws out of its initialiser, which fails the load.

#define COREBRIX_REGISTER_OUTSIDE_GENERATED [[gnu::init_priority(1100)]]
#define COREBRIX_REGISTER_GENERATED [[gnu::init_priority(1300)]]
