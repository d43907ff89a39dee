/*
 * Takes over a folder item and lends it to native calls.
 */
#include "gensrc/views/APIFolderItemInfoProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

FolderItemInfoProxy::FolderItemInfoProxy(FolderItemInfo* object) : OwnedValueProxy(object) {}

// The item stays the proxy's, so callers must not delete it.
FolderItemInfo* FolderItemInfoProxy::getNativeObjectAsFolderItemInfo() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
