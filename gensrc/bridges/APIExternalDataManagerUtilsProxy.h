#pragma once
// The external data manager's services for one document: watched while the document keeps
// them, or owned when a native call hands a new one over.

#include <corebrixdb/Bridges.h>

#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

class ExternalDataManagerUtilsProxy
    : public corebrix::WeakOrOwnedProxy<ExternalDataManagerUtilsProxy, ExternalDataManagerUtils,
                                        "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerUtilsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::UI::ExternalDataManagerUtilsProxy";
  using BaseType = clr::Object;

  ExternalDataManagerUtilsProxy(ExternalDataManagerUtils* object, bool owned);
  explicit ExternalDataManagerUtilsProxy(ExternalDataManagerUtils* object);

  ExternalDataManagerUtils* getNativeObjectAsExternalDataManagerUtils() const { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::UI
