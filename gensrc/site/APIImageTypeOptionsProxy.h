#pragma once
// How an image is imported into a new image type: owned when handed over, else watched.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImageTypeOptionsProxy
    : public corebrix::WeakOrOwnedProxy<ImageTypeOptionsProxy, ImageTypeOptions,
                                        "Quandrel::Zarpo::Proxy::DB::ImageTypeOptionsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageTypeOptionsProxy";

  ImageTypeOptionsProxy(ImageTypeOptions* object, bool owned);

  ImageTypeOptions* getNativeObjectAsImageTypeOptions() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
