/*
 * Registers a creator and a proxy type for RegistrarElement through two namespace-scope objects,
 * whose constructors do the work during static initialisation.
 */
#include "LoadTimeRegistrar.h"

#include <clr/Type.h>

A_DEFINE_RUNTIME_CLASS(RegistrarElement, AObject);

namespace {

clr::Ref<clr::Object> RegistrarElementProxy_RegistrarElement_Creator(void*, bool) {
  return clr::gcnew<RegistrarElementProxy>();
}

// Objects in one source file are initialised in the order of their definitions, so the creator is
// logged before the type pair; RuntimeMapTest.cpp expects them as log entries 0 and 1.
InternalAPIMapsInitializer init_runtime_map_RegistrarElementProxy_RegistrarElement_Creator(
    RegistrarElement::s_GetARunTimeClass(), &RegistrarElementProxy_RegistrarElement_Creator);
InternalAPIMapsInitializer init_type_map_RegistrarElementProxy_RegistrarElement(
    APITypeBox(clr::typeOf<RegistrarElementProxy>()), RegistrarElement::s_GetARunTimeClass());

}  // namespace

namespace registrar {
APIObjectCreator creator() {
  return &RegistrarElementProxy_RegistrarElement_Creator;
}
}  // namespace registrar
