#pragma once
#include <clr/Object.h>

namespace clr {

// The disposal pattern: Dispose() is Dispose(true) then GC::SuppressFinalize(this); a finalizer
// is Dispose(false). Classes that implement an interface derive from Object virtually.
class IDisposable : public virtual Object {
 public:
  virtual void Dispose() = 0;
};

}  // namespace clr
