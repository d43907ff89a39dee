/*
 * Gives the native client manager a proxy that rests directly on WeakOrOwnedProxy.
 */
#pragma once
// The analytical automation clients, watched while the application keeps them.

#include <corebrixdb/Bridges.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

class AnalyticalAutomationClientManagerProxy
    : public corebrix::WeakOrOwnedProxy<
          AnalyticalAutomationClientManagerProxy, AnalyticalAutomationClientManager,
          "Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalAutomationClientManagerProxy"> {
 public:
  // Repeats the string given to WeakOrOwnedProxy above; change both together.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalAutomationClientManagerProxy";

  // The owned flag has no default, so the creating code must state who frees the manager.
  AnalyticalAutomationClientManagerProxy(AnalyticalAutomationClientManager* object, bool owned);
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
