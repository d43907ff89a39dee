/*
 * Declares the managed holder of a CustomFieldInformation value, which reaches native code as a
 * raw pointer from the getter.
 */
#pragma once
// A copy of what an add-in tells about its custom field.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The base takes the qualified proxy name and the short native name as separate strings; keep the
// first equal to kClass.
class CustomFieldInformationProxy
    : public corebrix::OwnedValueProxy<CustomFieldInformationProxy, CustomFieldInformation,
                                       "Quandrel::Zarpo::Proxy::DB::CustomFieldInformationProxy",
                                       "CustomFieldInformation"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldInformationProxy";

  CustomFieldInformationProxy(CustomFieldInformation* object, bool owned);

  CustomFieldInformation* getNativeObjectAsCustomFieldInformation();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
