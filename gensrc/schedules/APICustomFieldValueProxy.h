/*
 * Declares the managed holder of a CustomFieldValue, keeping no field beside what its
 * OwnedValueProxy base has.
 */
#pragma once
// A copy of one value of a custom field.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The qualified name is spelled out both here and in kClass; the two must stay the same.
class CustomFieldValueProxy
    : public corebrix::OwnedValueProxy<CustomFieldValueProxy, CustomFieldValue,
                                       "Quandrel::Zarpo::Proxy::DB::CustomFieldValueProxy",
                                       "CustomFieldValue"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldValueProxy";

  CustomFieldValueProxy(CustomFieldValue* object, bool owned);

  CustomFieldValue* getNativeObjectAsCustomFieldValue();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
