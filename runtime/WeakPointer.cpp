// The weak pointers that only the base library's headers bring in, built here once.
#include "runtime/WeakPointer.h"

#include <basekit/AppInfo.h>
#include <basekit/Events.h>
#include <zarpodb/DBView.h>

template class WeakPointer<AppInfo>;
template class WeakPointer<DBView>;
template class WeakPointer<EventDispatcher<ConstEventPolicy>>;
template class WeakPointer<EventDispatcher<MutableEventPolicy>>;
template class WeakPointerWrapper<AppInfo>;
