#pragma once
// Base of the arguments of events raised once, for one change. The native arguments are
// usually lent by the code raising the event; an owned one is deleted on release.

#include <foundation/NativeObjectProxy.h>

class SingleEventArgs;

namespace Quandrel::Zarpo::Proxy::UI::Events {

class ZarpoAPISingleEventArgsProxy : public NativeObjectProxy<SingleEventArgs> {
 public:
  ZarpoAPISingleEventArgsProxy(SingleEventArgs* object, bool owned);

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no arguments).
  SingleEventArgs* getNativeObjectAsSingleEventArgs() const;
};

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
