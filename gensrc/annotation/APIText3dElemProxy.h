#pragma once
// Model text: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ModelTextProxy : public corebrix::DerivedProxy<ModelTextProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelTextProxy";
  using BaseType = DB::ElementProxy;

  ModelTextProxy(Text3dElem* object, bool owned);
};

clr::Ref<clr::Object> ModelTextProxy_Text3dElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
