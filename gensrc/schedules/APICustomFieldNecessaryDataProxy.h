/*
 * Declares the managed holder of a CustomFieldNecessaryData value, with construction and access
 * both resting on the OwnedValueProxy base.
 */
#pragma once
// A copy of the parameters a custom field reads from each row.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The native type appears twice, as a type and as the last string, so both change together if it
// is renamed.
class CustomFieldNecessaryDataProxy
    : public corebrix::OwnedValueProxy<CustomFieldNecessaryDataProxy, CustomFieldNecessaryData,
                                       "Quandrel::Zarpo::Proxy::DB::CustomFieldNecessaryDataProxy",
                                       "CustomFieldNecessaryData"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldNecessaryDataProxy";

  CustomFieldNecessaryDataProxy(CustomFieldNecessaryData* object, bool owned);

  CustomFieldNecessaryData* getNativeObjectAsCustomFieldNecessaryData();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
