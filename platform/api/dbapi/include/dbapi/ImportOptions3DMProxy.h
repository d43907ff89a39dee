/*
 * Stands for a native ImportOptions3DM on the managed side, owning or borrowing it, and lends the
 * pointer back.
 */
#pragma once
// Options of an import of 3DM files.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ImportOptions3DMProxy : public NativeObjectProxy<ImportOptions3DM> {
 public:
  using BaseType = NativeObjectProxy<ImportOptions3DM>;

  // A borrowed object has to stay alive for as long as this proxy is used.
  ImportOptions3DMProxy(ImportOptions3DM* object, bool owned) noexcept : BaseType(object, owned) {}

  ImportOptions3DM* getNativeObjectAsImportOptions3DM() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ImportOptions3DMProxy::getNativeObjectAsImportOptions3DM",
                "ImportOptions3DM");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
