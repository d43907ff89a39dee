#pragma once
// ImportInstance: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImportInstanceProxy
    : public corebrix::DerivedProxy<ImportInstanceProxy, InstanceProxy, ImportInstance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImportInstanceProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ImportInstanceProxy_ImportInstance_Creator =
    create<ImportInstanceProxy, ImportInstance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
