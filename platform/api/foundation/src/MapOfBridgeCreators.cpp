/*
 * Finds the creator registered for a managed interface type and lets it wrap an object in a native
 * bridge. Libraries register through add, and createBridge does the lookup. Both use one registry,
 * whose mutex covers the map access but not the creator's work.
 */
#include <foundation/MapOfBridgeCreators.h>

#include <clr/Exception.h>
#include <clr/Type.h>

#include <mutex>
#include <unordered_map>

namespace Quandrel::Zarpo::Proxy {

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<clr::Ref<clr::Type>, clr::Ref<IBridgeCreator>> creators;
};

// Bridge creators register from static initialisers of other libraries: built on first use,
// never destroyed.
Registry& registry() {
  static Registry* const r = new Registry();
  return *r;
}

}  // namespace

void MapOfBridgeCreators::add(const clr::Ref<clr::Type>& interfaceType,
                              const clr::Ref<IBridgeCreator>& creator) {
  if (!interfaceType) throw clr::ArgumentNullException(clr::str("interfaceType"));
  if (!creator) throw clr::ArgumentNullException(clr::str("creator"));
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // The first creator stays in place: a second registration for the type throws, even with the
  // same creator.
  if (!r.creators.try_emplace(interfaceType, creator).second)
    throw clr::ArgumentException(clr::str("A bridge creator is already registered for " +
                                          interfaceType->get_FullName()->ToUtf8() + "."),
                                 clr::str("interfaceType"));
}

void MapOfBridgeCreators::createBridge(OwnerInterfaceBase& result, const clr::Ref<clr::Object>& obj,
                                       const clr::Ref<clr::Type>& interfaceType) {
  // Holds a strong handle of its own, so the creator can be called after the lock and the iterator
  // are gone.
  clr::Ref<IBridgeCreator> creator;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.creators.find(interfaceType);
    if (it == r.creators.end()) return;
    creator = it->second;
  }
  // Outside the lock: a creator may itself convert objects that need bridges.
  creator->createBridge(result, obj);
}

}  // namespace Quandrel::Zarpo::Proxy
