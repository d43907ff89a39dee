/*
 * Pairs the native ImageSymbol with the proxy class for image types and names its creator.
 */
#pragma once
// Image types: the element type proxy base watches them.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The two sides use different names: ImageSymbol is the native class, ImageType the proxy's.
class ImageTypeProxy : public corebrix::DerivedProxy<ImageTypeProxy, DB::ElementTypeProxy, ImageSymbol> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageTypeProxy";

  using DerivedProxy::DerivedProxy;
};

// A reference to the create instantiation, not a second function.
inline constexpr auto& ImageTypeProxy_ImageSymbol_Creator = create<ImageTypeProxy, ImageSymbol>;

}  // namespace Quandrel::Zarpo::Proxy::DB
