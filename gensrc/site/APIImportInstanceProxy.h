#pragma once
// ImportInstance: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImportInstanceProxy : public corebrix::DerivedProxy<ImportInstanceProxy, InstanceProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImportInstanceProxy";
  using BaseType = InstanceProxy;

  ImportInstanceProxy(ImportInstance* object, bool owned);
};

clr::Ref<clr::Object> ImportInstanceProxy_ImportInstance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
