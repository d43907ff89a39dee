#pragma once
// What the runtime map holds per native class: the creator of its proxy.

#include <clr/Object.h>

// Builds the proxy of a native object; owned says whether the proxy takes the object over.
using APIObjectCreator = clr::Ref<clr::Object> (*)(void* native, bool owned);

namespace Quandrel::Zarpo::Proxy {

// The plain creator: a new Proxy over the object, built with its (native pointer, owned)
// constructor.
template <class Proxy, class Native>
clr::Ref<clr::Object> create(void* native, bool owned) {
  return clr::gcnew<Proxy>(static_cast<Native*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy
