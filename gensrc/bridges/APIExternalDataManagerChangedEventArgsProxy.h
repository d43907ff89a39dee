/*
 * Gives the change arguments a proxy class of their own while the base does the holding; the class
 * adds only its name and the inherited constructors.
 */
#pragma once
// The arguments of a change of the external data manager; the single-event base holds them.

#include <clr/Object.h>
#include <corebrixdb/Bridges.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>
#include <foundation/APIObjectCreator.h>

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

// A reference to the create instantiation for this pair of proxy and native type, so the name
// stands for that function and has no body here.
inline constexpr auto& ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator =
    create<ExternalDataManagerChangedEventArgsProxy, ExternalDataManagerChangedEventArgs>;

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
