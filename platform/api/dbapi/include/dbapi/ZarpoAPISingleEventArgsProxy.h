#pragma once
// Base of the arguments of events raised once, for one change. The native arguments are
// usually lent by the code raising the event; an owned one is deleted on release.

#include <clr/IDisposable.h>
#include <dbapi/OwnedOrBorrowed.h>

class SingleEventArgs;

namespace Quandrel::Zarpo::Proxy::UI::Events {

class ZarpoAPISingleEventArgsProxy : public clr::IDisposable {
 public:
  ZarpoAPISingleEventArgsProxy(SingleEventArgs* object, bool owned);

  void Dispose() final;
  void Finalize() override;

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no arguments).
  SingleEventArgs* getNativeObjectAsSingleEventArgs() const;

 protected:
  // Deletes owned arguments, on either path (at once on the finalizer thread, a simplification
  // of the sibling library's policy).
  virtual void Dispose(bool disposing);

 private:
  DB::OwnedOrBorrowed<SingleEventArgs> m_args;
};

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
