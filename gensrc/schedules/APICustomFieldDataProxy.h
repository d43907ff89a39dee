#pragma once
// The data of an add-in's custom field: owned once its native owner hands it over.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class CustomFieldDataProxy
    : public corebrix::WeakOrOwnedProxy<CustomFieldDataProxy, CustomFieldData,
                                        "Quandrel::Zarpo::Proxy::DB::CustomFieldDataProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldDataProxy";

  CustomFieldDataProxy(CustomFieldData* object, bool owned);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
