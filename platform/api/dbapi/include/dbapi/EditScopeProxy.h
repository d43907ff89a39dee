#pragma once
// Base of the edit scopes: holds the native scope, owning it or borrowing it from its creator.

#include <foundation/NativeObjectProxy.h>

class EditScope;

namespace Quandrel::Zarpo::Proxy::DB {

class EditScopeProxy : public NativeObjectProxy<EditScope> {
 public:
  EditScopeProxy(EditScope* object, bool owned);
  // Takes ownership.
  explicit EditScopeProxy(EditScope* object);

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no scope).
  EditScope* getNativeObjectAsEditScope() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
