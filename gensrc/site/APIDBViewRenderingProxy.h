#pragma once
// Views showing a rendered image: the view proxy at the root of the chain watches them.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImageViewProxy : public corebrix::DerivedProxy<ImageViewProxy, ViewDraftingProxy, DBViewRendering> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageViewProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ImageViewProxy_DBViewRendering_Creator = create<ImageViewProxy, DBViewRendering>;

}  // namespace Quandrel::Zarpo::Proxy::DB
