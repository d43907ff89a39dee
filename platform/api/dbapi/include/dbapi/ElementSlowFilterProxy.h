#pragma once
// Base of the slow element filters. Not an element: the proxy holds the native filter itself,
// owning it (made by a public constructor, or handed over) or borrowing it from its creator.

#include <clr/IDisposable.h>
#include <dbapi/OwnedOrBorrowed.h>

class ElementSlowFilter;

namespace Quandrel::Zarpo::Proxy::DB {

class ElementSlowFilterProxy : public clr::IDisposable {
 public:
  ElementSlowFilterProxy(ElementSlowFilter* object, bool owned);
  // Takes ownership.
  explicit ElementSlowFilterProxy(ElementSlowFilter* object);

  void Dispose() final;
  void Finalize() override;

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no filter).
  ElementSlowFilter* getNativeObjectAsElementSlowFilter() const;

 protected:
  // Deletes an owned filter, on either path. The sibling library's real policy for the
  // finalizer path is simplified here: the filter is deleted at once on the finalizer thread.
  virtual void Dispose(bool disposing);

 private:
  OwnedOrBorrowed<ElementSlowFilter> m_filter;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
