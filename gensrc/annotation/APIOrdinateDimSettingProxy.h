#pragma once
// An ordinate dimension's settings. Its converter hands over a fresh clone, which the proxy owns.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class OrdinateDimensionSettingProxy
    : public corebrix::OwnedValueProxy<OrdinateDimensionSettingProxy, OrdinateDimSetting,
                                       "Quandrel::Zarpo::Proxy::DB::OrdinateDimensionSettingProxy",
                                       "OrdinateDimSetting"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::OrdinateDimensionSettingProxy";

  explicit OrdinateDimensionSettingProxy(OrdinateDimSetting* object);

  OrdinateDimSetting* getNativeObjectAsOrdinateDimSetting();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
