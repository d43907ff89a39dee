#pragma once
// The arguments of a change of the external data manager; the single-event base holds them.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::UI::Events {

class ExternalDataManagerChangedEventArgsProxy
    : public corebrix::DerivedProxy<ExternalDataManagerChangedEventArgsProxy, ZarpoAPISingleEventArgsProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::UI::Events::ExternalDataManagerChangedEventArgsProxy";
  using BaseType = ZarpoAPISingleEventArgsProxy;

  ExternalDataManagerChangedEventArgsProxy(ExternalDataManagerChangedEventArgs* object, bool owned)
      : DerivedProxy(object, owned) {}
};

clr::Ref<clr::Object> ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator(
    void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
