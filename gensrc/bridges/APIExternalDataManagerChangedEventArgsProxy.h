#pragma once
// The arguments of a change of the external data manager; the single-event base holds them.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::UI::Events {

class ExternalDataManagerChangedEventArgsProxy
    : public corebrix::DerivedProxy<ExternalDataManagerChangedEventArgsProxy, ZarpoAPISingleEventArgsProxy,
                                    ExternalDataManagerChangedEventArgs> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::Events::ExternalDataManagerChangedEventArgsProxy";

  using DerivedProxy::DerivedProxy;
};

clr::Ref<clr::Object> ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator(
    void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
