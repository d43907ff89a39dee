/*
 * Declares the proxy for an external data item, with its storage in OwnedValueProxy and a typed
 * way to reach it.
 */
#pragma once
// A copy of one item of external data.

#include <corebrixdb/Bridges.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

class ExternalDataManagerDataItemProxy
    : public corebrix::OwnedValueProxy<ExternalDataManagerDataItemProxy, ExternalDataManagerDataItem,
                                       "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy",
                                       "ExternalDataManagerDataItem"> {
 public:
  // Must match the name in the base's template arguments, which is written out separately above.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy";

  ExternalDataManagerDataItemProxy(ExternalDataManagerDataItem* object, bool owned);

  // Hands out a raw pointer, which does not extend the item's life.
  ExternalDataManagerDataItem* getNativeObjectAsExternalDataManagerDataItem();
};

}  // namespace Quandrel::Zarpo::Proxy::UI
