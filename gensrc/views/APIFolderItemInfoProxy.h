#pragma once
// A project-browser folder item. Its converter hands over a fresh clone, which the proxy owns.

#include <clr/Object.h>
#include <corebrixdb/Views.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FolderItemInfoProxy
    : public corebrix::OwnedValueProxy<FolderItemInfoProxy, FolderItemInfo,
                                       "Quandrel::Zarpo::Proxy::DB::FolderItemInfoProxy", "FolderItemInfo"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FolderItemInfoProxy";

  explicit FolderItemInfoProxy(FolderItemInfo* object);

  FolderItemInfo* getNativeObjectAsFolderItemInfo();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
