#pragma once
// Image types: the element type proxy base watches them.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImageTypeProxy : public corebrix::DerivedProxy<ImageTypeProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageTypeProxy";
  using BaseType = DB::ElementTypeProxy;

  ImageTypeProxy(ImageSymbol* object, bool owned);
};

clr::Ref<clr::Object> ImageTypeProxy_ImageSymbol_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
