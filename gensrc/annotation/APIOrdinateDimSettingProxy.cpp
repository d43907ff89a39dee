/*
 * Stores ordinate dimension settings in the owning base and gives them back through
 * getValidObject.
 */
#include "gensrc/annotation/APIOrdinateDimSettingProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The pointer belongs to the proxy from here on.
OrdinateDimensionSettingProxy::OrdinateDimensionSettingProxy(OrdinateDimSetting* object)
    : OwnedValueProxy(object) {}

OrdinateDimSetting* OrdinateDimensionSettingProxy::getNativeObjectAsOrdinateDimSetting() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
