#pragma once
// A document. The application owns its documents and keeps them open while their proxies are
// used, so the proxy borrows the document and never deletes it.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

#include <optional>

class ADocument;

namespace Quandrel::Zarpo::Proxy::DB {

class DocumentProxy : public NativeObjectProxy<ADocument> {
 public:
  using BaseType = NativeObjectProxy<ADocument>;

  // Borrows, whatever `owned` says.
  DocumentProxy(ADocument* object, bool owned);
  explicit DocumentProxy(ADocument* object);

  ADocument* getNativeObjectAsADocument() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsADocument", "ADocument");
  }
  ADocument* getADocument() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::DocumentProxy::getADocument", "ADocument");
  }
  // Read-only access to the same document; fails as getNativeObjectAsADocument() does.
  ControlledConstDocAccess* getNativeObjectAsControlledConstDocAccess() const;

 private:
  // Handed out to read-only queries, which cannot change the document through it.
  mutable std::optional<ControlledConstDocAccess> m_access;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
