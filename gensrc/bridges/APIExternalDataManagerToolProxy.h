/*
 * Declares a tool proxy that keeps no fields of its own: OwnedValueProxy has the tool, and the
 * accessor gives it back typed.
 */
#pragma once
// A copy of one tool of the external data manager.

#include <corebrixdb/Bridges.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

class ExternalDataManagerToolProxy
    : public corebrix::OwnedValueProxy<ExternalDataManagerToolProxy, ExternalDataManagerTool,
                                       "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy",
                                       "ExternalDataManagerTool"> {
 public:
  // Written a second time in the base's template arguments; change the two together.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy";

  ExternalDataManagerToolProxy(ExternalDataManagerTool* object, bool owned);

  // Callers get a raw pointer with no share in the tool's lifetime.
  ExternalDataManagerTool* getNativeObjectAsExternalDataManagerTool();
};

}  // namespace Quandrel::Zarpo::Proxy::UI
