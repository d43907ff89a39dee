#pragma once
// Read access to the process's runtime map for tests. The map's accessor is private to
// InternalAPIObjectRuntimeMap; an explicit specialisation of its member template is one of its
// members, so this probe type opens the map without any change to the foundation.

#include "runtime/InternalAPITypeMap.h"

struct RuntimeMapProbe {
  corebrix::runtime_map_detail::RuntimeMap* map = nullptr;
  const ARuntimeClass* root = nullptr;
};

template <>
inline APIObjectCreator InternalAPIObjectRuntimeMap::getAPIObjectCreator<RuntimeMapProbe>(
    RuntimeMapProbe* probe) {
  probe->map = static_cast<corebrix::runtime_map_detail::RuntimeMap*>(getObjectRuntimeMap());
  probe->root = getAObjectRuntimeClass();
  return nullptr;
}

inline corebrix::runtime_map_detail::RuntimeMap& processRuntimeMap() {
  RuntimeMapProbe probe;
  InternalAPIObjectRuntimeMap::getAPIObjectCreator(&probe);
  return *probe.map;
}
