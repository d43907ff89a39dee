/*
 * Keeps the process-wide registrations that link native classes to proxy creators, and proxy types
 * to native classes or other proxy types. A registering constructor checks its arguments, takes
 * the one mutex, enters the pair and then appends it to a log. The readers of the type maps search
 * under the same mutex. A refused registration throws before the log is touched, so the log holds
 * accepted ones only.
 */
#include <foundation/InternalAPITypeMap.h>

#include <basekit/AObject.h>
#include <clr/Exception.h>
#include <clr/Type.h>
#include <crs/Map.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

using RuntimeMap = crs::Map<const ARuntimeClass*, APIObjectCreator>;
using Registration = InternalAPIMapsInitializer::Registration;

// Built on first use and never destroyed: static initialisers of any library may register
// before this library's own statics exist, and lookups may run until the process ends.
RuntimeMap& runtimeMap() {
  // The language initialises a local static once even if several threads arrive together, so all
  // callers get the same map.
  static RuntimeMap* const map = new RuntimeMap();
  return *map;
}

// One mutex guards both maps and the log, which makes the log's order the order in which
// registrations were accepted.
struct TypeMaps {
  std::mutex mutex;
  std::map<APITypeBox, const ARuntimeClass*> toNativeClass;
  std::map<APITypeBox, APITypeBox> toProxyType;
  std::vector<Registration> log;
};

TypeMaps& typeMaps() {
  static TypeMaps* const maps = new TypeMaps();
  return *maps;
}

std::string nameOf(const ARuntimeClass* rc) {
  return rc->getClassPersistentName();
}
std::string nameOf(const APITypeBox& box) {
  return box.get()->get_FullName()->ToUtf8();
}

[[noreturn]] void refuse(const std::string& message) {
  throw clr::InvalidOperationException(clr::String::FromUtf8(message));
}

// Must run before nameOf sees the box, because nameOf dereferences the type. The role completes
// the message: "proxy" gives "a null proxy type."
void requireType(const APITypeBox& box, const char* role) {
  if (!box.get()) refuse(std::string("Cannot register a type map entry with a null ") + role + " type.");
}

}  // namespace

void* InternalAPIObjectRuntimeMap::getObjectRuntimeMap() {
  return &runtimeMap();
}

const ARuntimeClass* InternalAPIObjectRuntimeMap::getAObjectRuntimeClass() {
  return AObject::s_GetARunTimeClass();
}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(const ARuntimeClass* runtimeClass,
                                                       APIObjectCreator creator) {
  if (!runtimeClass) refuse("Cannot register a proxy creator for a null run-time class.");
  if (!creator) refuse("Cannot register a null proxy creator for " + nameOf(runtimeClass) + ".");
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  // A null slot counts as free. Once it holds creator A, registering A again passes and
  // registering B is refused with A left in place.
  APIObjectCreator& slot = runtimeMap()[runtimeClass];
  if (slot && slot != creator)
    refuse("A different proxy creator is already registered for " + nameOf(runtimeClass) + ".");
  slot = creator;
  // A repeat of an accepted pair gets here as well, so it is logged again though the map stays the
  // same.
  maps.log.push_back({Registration::Kind::Creator, nameOf(runtimeClass), {}});
}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(APITypeBox proxyType,
                                                       const ARuntimeClass* runtimeClass) {
  requireType(proxyType, "proxy");
  if (!runtimeClass) refuse("Cannot map the type " + nameOf(proxyType) + " to a null run-time class.");
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  // try_emplace leaves an existing entry alone, so after a failed insertion it->second is the
  // class registered earlier, which is what the message names.
  auto [it, inserted] = maps.toNativeClass.try_emplace(proxyType, runtimeClass);
  if (!inserted && it->second != runtimeClass)
    refuse("The type " + nameOf(proxyType) + " is already mapped to " + nameOf(it->second) + ".");
  maps.log.push_back({Registration::Kind::TypeToNativeClass, nameOf(proxyType), nameOf(runtimeClass)});
}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(APITypeBox proxyType, APITypeBox targetType) {
  requireType(proxyType, "proxy");
  requireType(targetType, "target");
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  // Mapping A to B twice passes; mapping A to B and then A to C is refused, and A still leads to
  // B.
  auto [it, inserted] = maps.toProxyType.try_emplace(proxyType, targetType);
  if (!inserted && it->second.get() != targetType.get())
    refuse("The type " + nameOf(proxyType) + " is already mapped to " + nameOf(it->second) + ".");
  maps.log.push_back({Registration::Kind::TypeToProxyType, nameOf(proxyType), nameOf(targetType)});
}

// The copy is made under the lock, so the caller can walk it while other threads go on
// registering.
std::vector<InternalAPIMapsInitializer::Registration> InternalAPIMapsInitializer::registrationsForTests() {
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  return maps.log;
}

// The box made here is only a search key; its comparator finds the entry by the type's hash code
// and identity.
const ARuntimeClass* InternalAPITypeMaps::nativeClassOf(const clr::Ref<clr::Type>& proxyType) {
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  auto it = maps.toNativeClass.find(APITypeBox(proxyType));
  return it == maps.toNativeClass.end() ? nullptr : it->second;
}

// Follows one step only: with A mapped to B and B mapped to C, A gives B.
clr::Ref<clr::Type> InternalAPITypeMaps::proxyTypeOf(const clr::Ref<clr::Type>& proxyType) {
  TypeMaps& maps = typeMaps();
  std::lock_guard lock(maps.mutex);
  auto it = maps.toProxyType.find(APITypeBox(proxyType));
  return it == maps.toProxyType.end() ? nullptr : it->second.get();
}
