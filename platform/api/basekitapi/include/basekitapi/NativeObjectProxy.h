#pragma once
// Base of the standalone proxies of this library: the foundation's owned-or-borrowed holder.

#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

template <class T>
using BaseKitNativeProxy = Proxy::NativeObjectProxy<T>;

}  // namespace Quandrel::Zarpo::Proxy::DB
