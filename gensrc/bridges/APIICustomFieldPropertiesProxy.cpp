/*
 * Hands the native properties object to WeakOrOwnedProxy without an ownership flag; no state is
 * added here.
 */
#include "gensrc/bridges/APIICustomFieldPropertiesProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ICustomFieldPropertiesNativeWrapper::ICustomFieldPropertiesNativeWrapper(ICustomFieldProperties* object)
    : WeakOrOwnedProxy(object) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
