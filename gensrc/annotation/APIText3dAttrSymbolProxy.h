#pragma once
// Model-text types: the element type proxy base watches them.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ModelTextTypeProxy : public corebrix::DerivedProxy<ModelTextTypeProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelTextTypeProxy";
  using BaseType = DB::ElementTypeProxy;

  ModelTextTypeProxy(Text3dAttrSymbol* object, bool owned);
};

clr::Ref<clr::Object> ModelTextTypeProxy_Text3dAttrSymbol_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
