#pragma once
// PhotometricWebLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class PhotometricWebLightDistributionProxy
    : public corebrix::DerivedProxy<PhotometricWebLightDistributionProxy, LightDistributionProxy,
                                    PhotometricWebLightDistribution> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PhotometricWebLightDistributionProxy";

  using DerivedProxy::DerivedProxy;
};

clr::Ref<clr::Object> PhotometricWebLightDistributionProxy_PhotometricWebLightDistribution_Creator(
    void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
