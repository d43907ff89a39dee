#pragma once
// ImageInstance: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ImageInstanceProxy : public corebrix::DerivedProxy<ImageInstanceProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageInstanceProxy";
  using BaseType = DB::ElementProxy;

  ImageInstanceProxy(ImageInstance* object, bool owned);
};

clr::Ref<clr::Object> ImageInstanceProxy_ImageInstance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
