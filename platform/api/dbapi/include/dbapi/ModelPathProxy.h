#pragma once
// The path of a model, on disk or on a server.

#include <corebrixdb/Site.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ModelPathProxy : public NativeObjectProxy<ModelPath> {
 public:
  using BaseType = NativeObjectProxy<ModelPath>;

  // Out of line: whoever uses the class links this library, which registers its creator while
  // it loads. A path handed over in an owner is owned, so it is released with the proxy.
  ModelPathProxy(ModelPath* object, bool owned) noexcept;

  ModelPath* getNativeObjectAsModelPath() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ModelPathProxy::getNativeObjectAsModelPath", "ModelPath");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
