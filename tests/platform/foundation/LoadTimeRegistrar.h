#pragma once
// A separate shared library that registers with the foundation from its static initialisers,
// as a proxy library does while it loads.

#include <foundation/InternalAPITypeMap.h>

#include <basekit/AObject.h>

class RegistrarElement : public AObject {
  A_DECLARE_RUNTIME_CLASS(RegistrarElement)
};

class RegistrarElementProxy : public clr::Object {};

namespace registrar {
APIObjectCreator creator();
}
