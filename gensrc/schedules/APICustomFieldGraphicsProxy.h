/*
 * Declares the managed holder of a native CustomFieldGraphics value; the OwnedValueProxy base
 * keeps the object, and the getter gives typed access.
 */
#pragma once
// A copy of how a custom field's cell is drawn.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The full class name stands here and again in kClass, so a rename must change both.
class CustomFieldGraphicsProxy
    : public corebrix::OwnedValueProxy<CustomFieldGraphicsProxy, CustomFieldGraphics,
                                       "Quandrel::Zarpo::Proxy::DB::CustomFieldGraphicsProxy",
                                       "CustomFieldGraphics"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CustomFieldGraphicsProxy";

  CustomFieldGraphicsProxy(CustomFieldGraphics* object, bool owned);

  CustomFieldGraphics* getNativeObjectAsCustomFieldGraphics();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
