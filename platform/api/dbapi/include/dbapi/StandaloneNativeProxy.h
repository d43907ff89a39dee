#pragma once
// Base of this library's value and option proxies: one native object, owned or borrowed. An
// owned object is deleted exactly once, by Dispose or by the finalizer; the finalizer deletes it
// at once on the finalizer thread (no deferral to the hospice).

#include <clr/GC.h>
#include <clr/IDisposable.h>
#include <dbapi/OwnedOrBorrowed.h>

namespace Quandrel::Zarpo::Proxy::DB {

namespace dbapi_detail {
// InvalidObjectExceptionProxy "Cannot access disposed object of type <nativeClass>."
[[noreturn, gnu::cold]] void throwDisposed(const char16_t* accessor, const char* nativeClass);
}  // namespace dbapi_detail

template <class T>
class StandaloneNativeProxy : public clr::IDisposable {
 public:
  void Dispose() final {
    Dispose(true);
    clr::GC::SuppressFinalize(this);
  }
  void Finalize() override { Dispose(false); }

 protected:
  StandaloneNativeProxy(T* object, bool owned) noexcept : m_object(object, owned) {}

  virtual void Dispose(bool disposing) {
    m_object.release();
    if (!disposing) clr::Object::Finalize();
  }

  // The live object, or the disposed-object failure with the accessor's identity.
  T* live(const char16_t* accessor, const char* nativeClass) const {
    if (T* object = m_object.get()) [[likely]]
      return object;
    dbapi_detail::throwDisposed(accessor, nativeClass);
  }

 private:
  OwnedOrBorrowed<T> m_object;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
