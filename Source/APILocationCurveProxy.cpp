/*
 * Builds a curve location over an element, warning when it has no curve driver, and reaches that
 * driver for reading or writing.
 */
#include "Source/APILocationCurveProxy.h"

#include <basekit/Debug.h>
#include <zarpodb/Element.h>

namespace Quandrel::Zarpo::Proxy::DB {

LocationCurveProxy::LocationCurveProxy(const clr::Ref<ElementProxy>& pElement) : LocationProxy(pElement) {
  try {
    if (!getCurveDriver())
      dbgWarn(__LINE__, L"" __FILE__,
              L"Location Curve object created with an element that does not have a curve driver", L"corebrix",
              L"2026-12-27", 8, getDbgWarnDontSuppress(), -1, false, L"");
  } catch (...) {
    // A constructor that throws never gets its own destructor run, so the base is disposed here
    // before the exception passes on.
    APIObjectProxy::Dispose(true);
    throw;
  }
}

const CurveDriver* LocationCurveProxy::getCurveDriver() const {
  return static_cast<const Element*>(getElement())->getCurveDriver();
}

CurveDriver* LocationCurveProxy::getCurveDriverForWrite() const {
  return getElement()->getCurveDriverForWrite();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
