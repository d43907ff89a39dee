#pragma once
// Where an image instance is placed; the proxy owns the object it is given.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImagePlacementOptionsProxy
    : public corebrix::OwnedValueProxy<ImagePlacementOptionsProxy, ImagePlacementOptions,
                                       "Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy",
                                       "ImagePlacementOptions"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImagePlacementOptionsProxy";

  explicit ImagePlacementOptionsProxy(ImagePlacementOptions* object);

  ImagePlacementOptions* getNativeObjectAsImagePlacementOptions();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
