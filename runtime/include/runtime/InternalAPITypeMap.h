#pragma once
// The creator lookup over the process's one runtime map: from the object's own run-time class
// towards the root until a class has a creator. Each class visited keeps an entry (null when it
// has no creator of its own), so the map stops growing for a class after its first lookup;
// nothing else is cached, and a class below its creator walks the same path every time.
// No lock: registration and lookups come from one thread at a time. Both failures name this
// header, the foundation's unit of the lookup, and the line of their throw site.

#include <basekit/AObject.h>
#include <crs/Map.h>
#include <foundation/InternalAPITypeMap.h>

#include "runtime/Site.h"

namespace corebrix::runtime_map_detail {

using RuntimeMap = crs::Map<const ARuntimeClass*, APIObjectCreator>;

// What the lookup reads from the foundation: the map's address and the root's record. Neither
// ever changes, so each is fetched across the library boundary once, not on every lookup.
struct Anchors {
  RuntimeMap* map;
  const ARuntimeClass* root;
};

// Cold paths, out of line; `where` is the throw site in this header.
[[noreturn]] void raiseNoRuntimeClass(const Site& where);
// Names the object's own class, whatever class the walk stopped at.
[[noreturn]] void raiseNoMatch(const AObject* object, const Site& where);

}  // namespace corebrix::runtime_map_detail

// The creator receives the address as the caller had it, typed as T: every class from T down to
// the object's class begins at that address (single inheritance, AObject first).
template <class T>
inline APIObjectCreator InternalAPIObjectRuntimeMap::getAPIObjectCreator(T* object) {
  namespace detail = corebrix::runtime_map_detail;
  static const detail::Anchors anchors{static_cast<detail::RuntimeMap*>(getObjectRuntimeMap()),
                                       getAObjectRuntimeClass()};
  detail::RuntimeMap& map = *anchors.map;
  const ARuntimeClass* rc = object->getRuntimeClass();
  if (!rc) [[unlikely]]
    detail::raiseNoRuntimeClass(corebrix::Site::current());
  // The map before the root test: a creator registered for AObject itself answers.
  if (APIObjectCreator creator = map[rc]) [[likely]]
    return creator;
  for (;;) {
    if (rc == anchors.root) [[unlikely]]
      detail::raiseNoMatch(static_cast<const AObject*>(object), corebrix::Site::current());
    rc = rc->getBaseClass();
    if (!rc) [[unlikely]]
      detail::raiseNoRuntimeClass(corebrix::Site::current());
    if (APIObjectCreator creator = map[rc]) return creator;
  }
}
