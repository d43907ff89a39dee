#pragma once
// Base of the edit scopes: holds the native scope, owning it or borrowing it from its creator.

#include <clr/IDisposable.h>
#include <dbapi/OwnedOrBorrowed.h>

class EditScope;

namespace Quandrel::Zarpo::Proxy::DB {

class EditScopeProxy : public clr::IDisposable {
 public:
  EditScopeProxy(EditScope* object, bool owned);
  // Takes ownership.
  explicit EditScopeProxy(EditScope* object);

  void Dispose() final;
  void Finalize() override;

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no scope).
  EditScope* getNativeObjectAsEditScope() const;

 protected:
  // Deletes an owned scope, on either path (at once on the finalizer thread, a simplification
  // of the sibling library's policy).
  virtual void Dispose(bool disposing);

 private:
  OwnedOrBorrowed<EditScope> m_scope;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
