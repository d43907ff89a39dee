#pragma once
// Base of proxies that keep a native object the application owns (locations, leaders): the
// runtime's disposal pattern with one release hook.

#include <foundation/DisposableObject.h>

namespace Quandrel::Zarpo::Proxy {

class APIObjectProxy : public DisposableObject {
 public:
  APIObjectProxy() noexcept = default;
  explicit APIObjectProxy(void* native) noexcept : m_pNativeObject(native) {}

  using DisposableObject::Dispose;

  // The native object given at construction; null once released.
  void* getNativeObject() const noexcept { return m_pNativeObject; }

 protected:
  // Runs ReleaseUnmanagedResources() on both paths. Overrides run their own body first and then
  // this one with the same argument.
  void Dispose(bool disposing) override;
  // Forgets the native object, which the application keeps. Distinct from the
  // ReleaseUnmanagedResources(bool) that derived proxies introduce for what they own.
  virtual void ReleaseUnmanagedResources();

 private:
  void* m_pNativeObject = nullptr;
};

}  // namespace Quandrel::Zarpo::Proxy
