/*
 * Defines the test proxies' constructors, accessor and release overrides outside their classes, so
 * that the lines failures carry can be recorded next to them. Each UnitLines constant is computed
 * from its own position, so it must stay directly above its definition. The integer constructors
 * hand the base a lambda over a native routine, and the overrides write to the journal that the
 * tests read.
 */
#include "runtime/lifetime/TestProxies.h"

#include <stdexcept>
#include <string>

namespace lifetime_test {

// The check precedes the allocation, so a failure leaves nothing to free. Zero is accepted.
DeallocOnlyNative* DeallocOnlyNative_constructor(int32_t width) {
  if (width < 0) throw std::invalid_argument("negative width");
  return new DeallocOnlyNative(width);
}

Watched* Watched_constructor(int32_t tag) {
  if (tag < 0) throw std::invalid_argument("negative tag");
  return new Watched(tag);
}

}  // namespace lifetime_test

namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest {

const uint32_t UnitLines::ownedValueCtor = __LINE__ + 1;
DeallocOnlyProxy::DeallocOnlyProxy(DeallocOnlyNative* object, bool owned) : OwnedValueProxy(object, owned) {}
const uint32_t UnitLines::ownedValueAdoptingCtor = __LINE__ + 1;
DeallocOnlyProxy::DeallocOnlyProxy(DeallocOnlyNative* object) : OwnedValueProxy(object) {}
// The lambda holds width by reference, so it must run before this constructor returns.
DeallocOnlyProxy::DeallocOnlyProxy(int32_t width)
    : OwnedValueProxy(corebrix::constructNative,
                      [&] { return lifetime_test::DeallocOnlyNative_constructor(width); }) {}
// The accessor's call, on the line of its body.
const uint32_t UnitLines::ownedValueAccessor = __LINE__ + 2;
// The call stays on its own line because the recorded offset is 2, not 1.
DeallocOnlyNative* DeallocOnlyProxy::getNativeObjectAsDeallocOnlyNative() {
  return getValidObject();
}

const uint32_t UnitLines::watchedCtor = __LINE__ + 1;
WatchedProxy::WatchedProxy(Watched* object, bool owned) : WeakOrOwnedProxy(object, owned) {}
const uint32_t UnitLines::watchedBorrowingCtor = __LINE__ + 1;
WatchedProxy::WatchedProxy(Watched* object) : WeakOrOwnedProxy(object) {}
WatchedProxy::WatchedProxy(int32_t tag)
    : WeakOrOwnedProxy(corebrix::constructNative, [&] { return lifetime_test::Watched_constructor(tag); }) {}

// The base's constructor call, on the line of the initializer.
const uint32_t UnitLines::leaderCtor = __LINE__ + 2;
WatchedLeaderProxy::WatchedLeaderProxy(WatchedLeader* object, bool owned)
    : WeakOrOwnedApiProxy(object, owned) {}
const uint32_t UnitLines::leaderBorrowingCtor = __LINE__ + 1;
WatchedLeaderProxy::WatchedLeaderProxy(WatchedLeader* object) : WeakOrOwnedApiProxy(object) {}

void MidProxy::ReleaseUnmanagedResources(bool disposing) {
  lifetime_test::Journal::note(std::string("Mid release ") + (disposing ? "true" : "false"));
}

void LeafProxy::ReleaseUnmanagedResources(bool disposing) {
  lifetime_test::Journal::note(std::string("Leaf release ") + (disposing ? "true" : "false"));
  // The exchange clears the flag as it reads it, so one setting causes one failure.
  if (s_throwOnce.exchange(false)) throw std::runtime_error("Leaf release failed");
}

}  // namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest
