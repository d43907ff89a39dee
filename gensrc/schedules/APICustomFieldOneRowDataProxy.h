#pragma once
// The data of one row of a custom field, usually watched while its native owner keeps it.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class CustomFieldOneRowDataProxy
    : public corebrix::WeakOrOwnedProxy<CustomFieldOneRowDataProxy, CustomFieldOneRowData,
                                        "Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy";

  CustomFieldOneRowDataProxy(CustomFieldOneRowData* object, bool owned);

  CustomFieldOneRowData* getNativeObjectAsCustomFieldOneRowData() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
