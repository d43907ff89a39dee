/*
 * Hands placement options to the owning base and lends them out again.
 */
#include "gensrc/site/APIImagePlacementOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// No owned flag is taken, because this proxy owns whatever it is given.
ImagePlacementOptionsProxy::ImagePlacementOptionsProxy(ImagePlacementOptions* object)
    : OwnedValueProxy(object) {}

ImagePlacementOptions* ImagePlacementOptionsProxy::getNativeObjectAsImagePlacementOptions() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
