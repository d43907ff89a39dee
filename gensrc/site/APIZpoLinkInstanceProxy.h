#pragma once
// An instance of a linked model: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ZarpoLinkInstanceProxy : public corebrix::DerivedProxy<ZarpoLinkInstanceProxy, InstanceProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ZarpoLinkInstanceProxy";
  using BaseType = InstanceProxy;

  ZarpoLinkInstanceProxy(ZpoLinkInstance* object, bool owned);
};

clr::Ref<clr::Object> ZarpoLinkInstanceProxy_ZpoLinkInstance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
