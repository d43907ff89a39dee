#pragma once
// Base of the sibling libraries' standalone proxies: one native object, owned or borrowed. An
// owned object is deleted exactly once, by Dispose or by the finalizer; the finalizer deletes it
// at once on the finalizer thread (these libraries do not defer deletions to the hospice).

#include <foundation/DisposableObject.h>

#include <utility>

namespace Quandrel::Zarpo::Proxy {

namespace native_object_proxy_detail {
// InvalidObjectExceptionProxy "Cannot access disposed object of type <nativeClass>."
[[noreturn, gnu::cold]] void throwDisposed(const char16_t* accessor, const char* nativeClass);
}  // namespace native_object_proxy_detail

template <class T>
class NativeObjectProxy : public DisposableObject {
 public:
  using DisposableObject::Dispose;

 protected:
  NativeObjectProxy(T* object, bool owned) noexcept : m_pObject(object), m_owned(owned) {}
  // A proxy freed without either path (a derived constructor threw) still releases.
  ~NativeObjectProxy() override { release(); }

  void Dispose(bool disposing) override {
    release();
    if (!disposing) clr::Object::Finalize();
  }

  // The object as constructed; null once released.
  T* held() const noexcept { return m_pObject; }
  // The live object, or the disposed-object failure with the accessor's identity.
  T* live(const char16_t* accessor, const char* nativeClass) const {
    if (!m_pObject) [[unlikely]]
      native_object_proxy_detail::throwDisposed(accessor, nativeClass);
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

}  // namespace Quandrel::Zarpo::Proxy
