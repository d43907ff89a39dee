#pragma once
// Views showing a rendered image: the view proxy at the root of the chain watches them.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImageViewProxy : public corebrix::DerivedProxy<ImageViewProxy, ViewDraftingProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageViewProxy";
  using BaseType = ViewDraftingProxy;

  ImageViewProxy(DBViewRendering* object, bool owned);
};

clr::Ref<clr::Object> ImageViewProxy_DBViewRendering_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
