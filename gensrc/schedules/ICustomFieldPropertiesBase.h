#pragma once
// The managed interface an add-in implements to describe a custom schedule field. The native
// side reaches such an object through a bridge (gensrc/bridges/APIICustomFieldPropertiesProxy.h).

#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ICustomFieldPropertiesBase : public virtual clr::Object {};

}  // namespace Quandrel::Zarpo::Proxy::DB
