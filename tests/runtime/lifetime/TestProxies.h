#pragma once
// Proxies declared with the lifetime patterns, as the library's own proxy classes are. Their
// constructors and accessors live in TestProxies.cpp, the unit whose lines failures carry.

#include <cstdint>

#include "runtime/DerivedProxy.h"
#include "runtime/OwnedValueProxy.h"
#include "Source/WeakOrOwnedProxy.h"

#include "runtime/lifetime/Natives.h"

namespace lifetime_test {

// The native construction routines of the public constructors: a negative argument fails.
DeallocOnlyNative* DeallocOnlyNative_constructor(int32_t width);
Watched* Watched_constructor(int32_t tag);

}  // namespace lifetime_test

namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest {

using lifetime_test::DeallocOnlyNative;
using lifetime_test::Watched;
using lifetime_test::WatchedLeader;

// Lines of TestProxies.cpp that failures name.
struct UnitLines {
  static const uint32_t ownedValueCtor;          // DeallocOnlyProxy(object, owned)
  static const uint32_t ownedValueAdoptingCtor;  // DeallocOnlyProxy(object)
  static const uint32_t ownedValueAccessor;      // getNativeObjectAsDeallocOnlyNative
  static const uint32_t watchedCtor;             // WatchedProxy(object, owned)
  static const uint32_t watchedBorrowingCtor;    // WatchedProxy(object)
  static const uint32_t leaderCtor;              // WatchedLeaderProxy(object, owned)
  static const uint32_t leaderBorrowingCtor;     // WatchedLeaderProxy(object)
};

class DeallocOnlyProxy
    : public corebrix::OwnedValueProxy<DeallocOnlyProxy, DeallocOnlyNative,
                                       "Quandrel::Zarpo::Proxy::DB::LifetimeTest::DeallocOnlyProxy",
                                       "DeallocOnlyNative"> {
 public:
  DeallocOnlyProxy(DeallocOnlyNative* object, bool owned);
  explicit DeallocOnlyProxy(DeallocOnlyNative* object);
  explicit DeallocOnlyProxy(int32_t width);
  DeallocOnlyNative* getNativeObjectAsDeallocOnlyNative();
};

class WatchedProxy
    : public corebrix::WeakOrOwnedProxy<WatchedProxy, Watched,
                                        "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedProxy"> {
 public:
  WatchedProxy(Watched* object, bool owned);
  explicit WatchedProxy(Watched* object);
  explicit WatchedProxy(int32_t tag);
  Watched* getNativeObjectAsWatched() { return getValidObject(); }
};

class WatchedLeaderProxy
    : public corebrix::WeakOrOwnedApiProxy<WatchedLeaderProxy, WatchedLeader,
                                           "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedLeaderProxy"> {
 public:
  WatchedLeaderProxy(WatchedLeader* object, bool owned);
  explicit WatchedLeaderProxy(WatchedLeader* object);
  WatchedLeader* getNativeObjectAsWatchedLeader() { return getValidObject(); }
};

// A chain of derived proxies over DeallocOnlyProxy, each journaling its own release.
class MidProxy : public corebrix::DerivedProxy<MidProxy, DeallocOnlyProxy, DeallocOnlyNative> {
 public:
  MidProxy(DeallocOnlyNative* object, bool owned) : DerivedProxy(object, owned) {}
  void ReleaseUnmanagedResources(bool disposing) override;
};

class LeafProxy : public corebrix::DerivedProxy<LeafProxy, MidProxy, DeallocOnlyNative> {
 public:
  // The next release of any LeafProxy throws once.
  static inline std::atomic<bool> s_throwOnce{false};
  LeafProxy(DeallocOnlyNative* object, bool owned) : DerivedProxy(object, owned) {}
  void ReleaseUnmanagedResources(bool disposing) override;
};

// A derived proxy with no release of its own.
class PlainSubProxy : public corebrix::DerivedProxy<PlainSubProxy, DeallocOnlyProxy, DeallocOnlyNative> {
 public:
  PlainSubProxy(DeallocOnlyNative* object, bool owned) : DerivedProxy(object, owned) {}
};

}  // namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest

namespace lifetime_test {

// One owned value proxy per deletion kind; its identities are not under test.
template <class Kind>
class KindProxy
    : public corebrix::OwnedValueProxy<KindProxy<Kind>, typename Kind::Native,
                                       "Quandrel::Zarpo::Proxy::DB::LifetimeTest::KindProxy", "Kind"> {
  using Base = corebrix::OwnedValueProxy<KindProxy<Kind>, typename Kind::Native,
                                         "Quandrel::Zarpo::Proxy::DB::LifetimeTest::KindProxy", "Kind">;

 public:
  KindProxy(typename Kind::Native* object, bool owned) : Base(object, owned) {}
  typename Kind::Native* getNativeObject() { return this->getValidObject(); }
};

}  // namespace lifetime_test
