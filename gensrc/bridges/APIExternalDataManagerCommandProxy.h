/*
 * Declares a proxy that leaves holding the command to OwnedValueProxy and adds a constructor and a
 * typed accessor.
 */
#pragma once
// A copy of one command of the external data manager.

#include <corebrixdb/Bridges.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

class ExternalDataManagerCommandProxy
    : public corebrix::OwnedValueProxy<ExternalDataManagerCommandProxy, ExternalDataManagerCommand,
                                       "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy",
                                       "ExternalDataManagerCommand"> {
 public:
  // The same text as the base's third template argument, so a rename has to change both.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy";

  ExternalDataManagerCommandProxy(ExternalDataManagerCommand* object, bool owned);

  // The result is a raw pointer and does not keep the command alive.
  ExternalDataManagerCommand* getNativeObjectAsExternalDataManagerCommand();
};

}  // namespace Quandrel::Zarpo::Proxy::UI
