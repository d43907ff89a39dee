/*
 * Builds the managed proxy for native change arguments that arrive as an untyped pointer, and
 * passes the ownership flag on unchanged.
 */
#include "gensrc/bridges/APIExternalDataManagerChangedEventArgsProxy.h"

namespace Quandrel::Zarpo::Proxy::UI::Events {

clr::Ref<clr::Object> ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator(
    void* native, bool owned) {
  return clr::gcnew<ExternalDataManagerChangedEventArgsProxy>(
      static_cast<ExternalDataManagerChangedEventArgs*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::UI::Events
