#pragma once
// Base of the standalone proxies of this library: one native object, owned or borrowed. An owned
// object is deleted exactly once, by Dispose or by the finalizer; the finalizer deletes it at
// once on the finalizer thread (this library does not defer deletions to the hospice).

#include <clr/GC.h>
#include <clr/IDisposable.h>

#include <utility>

namespace Quandrel::Zarpo::Proxy::DB {

namespace basekitapi_detail {
// InvalidObjectExceptionProxy "Cannot access disposed object of type <nativeClass>."
[[noreturn, gnu::cold]] void throwDisposed(const char16_t* accessor, const char* nativeClass);
}  // namespace basekitapi_detail

template <class T>
class BaseKitNativeProxy : public clr::IDisposable {
 public:
  void Dispose() final {
    Dispose(true);
    clr::GC::SuppressFinalize(this);
  }
  void Finalize() override { Dispose(false); }

 protected:
  BaseKitNativeProxy(T* object, bool owned) noexcept : m_pObject(object), m_owned(owned) {}
  // A proxy freed without either path (a derived constructor threw) still releases.
  ~BaseKitNativeProxy() override { release(); }

  virtual void Dispose(bool disposing) {
    release();
    if (!disposing) clr::Object::Finalize();
  }

  // The live object, or the disposed-object failure with the accessor's identity.
  T* live(const char16_t* accessor, const char* nativeClass) const {
    if (!m_pObject) [[unlikely]]
      basekitapi_detail::throwDisposed(accessor, nativeClass);
    return m_pObject;
  }

 private:
  void release() noexcept {
    T* object = std::exchange(m_pObject, nullptr);
    if (m_owned) delete object;
  }

  T* m_pObject;
  bool m_owned;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
