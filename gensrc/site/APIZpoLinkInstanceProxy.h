#pragma once
// An instance of a linked model: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ZarpoLinkInstanceProxy
    : public corebrix::DerivedProxy<ZarpoLinkInstanceProxy, InstanceProxy, ZpoLinkInstance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ZarpoLinkInstanceProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ZarpoLinkInstanceProxy_ZpoLinkInstance_Creator =
    create<ZarpoLinkInstanceProxy, ZpoLinkInstance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
