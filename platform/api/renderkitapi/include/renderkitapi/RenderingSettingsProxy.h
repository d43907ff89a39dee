#pragma once
// The settings a rendered view is produced with.

#include <basekitapi/NativeObjectProxy.h>
#include <renderkit/RenderKit.h>

namespace Quandrel::Zarpo::Proxy::DB {

class RenderingSettingsProxy : public BaseKitNativeProxy<GRenderSettings> {
 public:
  using BaseType = BaseKitNativeProxy<GRenderSettings>;

  // Takes over a new object that nothing else owns.
  explicit RenderingSettingsProxy(GRenderSettings* object) noexcept : BaseType(object, true) {}

  GRenderSettings* getNativeObjectAsGRenderSettings() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::RenderingSettingsProxy::getNativeObjectAsGRenderSettings",
                "GRenderSettings");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
