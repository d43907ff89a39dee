#pragma once
#include <cstddef>
// Native classes that proxies own or watch in these tests, one per way of deleting a T. Each
// counts its constructions, destructions and class-specific deallocations, so "deleted exactly
// once, the right way" is checked, not assumed. Destructions may run on the finalizer thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <clr/GC.h>

namespace lifetime_test {

struct Tally {
  std::atomic<int> constructed{0};
  std::atomic<int> destroyed{0};    // destructor bodies (the most derived one for a hierarchy)
  std::atomic<int> deallocated{0};  // class-specific deallocations
  std::atomic<int> onFinalizerThread{0};

  void reset() {
    constructed = 0;
    destroyed = 0;
    deallocated = 0;
    onFinalizerThread = 0;
  }
  void noteDestroyed() {
    destroyed.fetch_add(1, std::memory_order_relaxed);
    if (clr::GC::IsFinalizerThread()) onFinalizerThread.fetch_add(1, std::memory_order_relaxed);
  }
  void noteDeallocated() { deallocated.fetch_add(1, std::memory_order_relaxed); }
  // A class without a destructor body is seen only when its storage goes.
  void noteDeallocatedOnly() {
    noteDeallocated();
    if (clr::GC::IsFinalizerThread()) onFinalizerThread.fetch_add(1, std::memory_order_relaxed);
  }
};

// What ran, in order, across threads.
class Journal {
 public:
  static void note(std::string what) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_entries.push_back(std::move(what));
  }
  static std::vector<std::string> take() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return std::exchange(s_entries, {});
  }

 private:
  static inline std::mutex s_mutex;
  static inline std::vector<std::string> s_entries;
};

// Virtual destructor: the proxy holds the base, the object is of a derived class.
class VirtualNative {
 public:
  static inline Tally tally;
  static inline std::atomic<int> baseDestroyed{0};
  VirtualNative() { tally.constructed.fetch_add(1, std::memory_order_relaxed); }
  virtual ~VirtualNative() { baseDestroyed.fetch_add(1, std::memory_order_relaxed); }
};
class VirtualNativeDerived final : public VirtualNative {
 public:
  ~VirtualNativeDerived() override { tally.noteDestroyed(); }
};

// Destructor, then the class's own deallocation function.
class ClassDeallocNative {
 public:
  static inline Tally tally;
  ClassDeallocNative() { tally.constructed.fetch_add(1, std::memory_order_relaxed); }
  ~ClassDeallocNative() { tally.noteDestroyed(); }
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept {
    tally.noteDeallocated();
    ::operator delete(p);
  }
};

// Destructor, then the global deallocation (AddressSanitizer checks the pairing).
class GlobalDeallocNative {
 public:
  static inline Tally tally;
  GlobalDeallocNative() { tally.constructed.fetch_add(1, std::memory_order_relaxed); }
  ~GlobalDeallocNative() { tally.noteDestroyed(); }
  int64_t payload[3] = {1, 2, 3};
};

// Nothing to destroy: deleting it only frees its storage, through its class's function.
class DeallocOnlyNative {
 public:
  static inline Tally tally;
  explicit DeallocOnlyNative(int32_t width = 0) : width(width) {
    tally.constructed.fetch_add(1, std::memory_order_relaxed);
  }
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept {
    tally.noteDeallocatedOnly();
    Journal::note("native deleted");
    ::operator delete(p);
  }
  int32_t width;
};
static_assert(std::is_trivially_destructible_v<DeallocOnlyNative>);

// How each kind is made and how its deletion shows.
struct VirtualKind {
  using Native = VirtualNative;
  static Native* make() { return new VirtualNativeDerived; }
  static Tally& tally() { return VirtualNative::tally; }
  static int deleted() { return VirtualNative::tally.destroyed; }
  // The derived destructor ran, so did the base's: deleted through the virtual destructor.
  static bool deletedItsOwnWay() { return VirtualNative::baseDestroyed == VirtualNative::tally.destroyed; }
  static void reset() {
    VirtualNative::tally.reset();
    VirtualNative::baseDestroyed = 0;
  }
};
struct ClassDeallocKind {
  using Native = ClassDeallocNative;
  static Native* make() { return new ClassDeallocNative; }
  static Tally& tally() { return Native::tally; }
  static int deleted() { return Native::tally.destroyed; }
  static bool deletedItsOwnWay() { return Native::tally.deallocated == Native::tally.destroyed; }
  static void reset() { Native::tally.reset(); }
};
struct GlobalDeallocKind {
  using Native = GlobalDeallocNative;
  static Native* make() { return new GlobalDeallocNative; }
  static Tally& tally() { return Native::tally; }
  static int deleted() { return Native::tally.destroyed; }
  static bool deletedItsOwnWay() { return true; }
  static void reset() { Native::tally.reset(); }
};
struct DeallocOnlyKind {
  using Native = DeallocOnlyNative;
  static Native* make() { return new DeallocOnlyNative; }
  static Tally& tally() { return Native::tally; }
  static int deleted() { return Native::tally.deallocated; }
  static bool deletedItsOwnWay() { return true; }
  static void reset() { Native::tally.reset(); }
};

using Kinds = ::testing::Types<VirtualKind, ClassDeallocKind, GlobalDeallocKind, DeallocOnlyKind>;

// Watched objects. In Watched the ReferenceableClass part follows AObject, so pointers to it
// differ from pointers to the object; in WatchedLeader it starts the object.
class Watched : public AObject, public ReferenceableClass {
 public:
  static inline Tally tally;
  explicit Watched(int32_t tag = 0) : tag(tag) { tally.constructed.fetch_add(1, std::memory_order_relaxed); }
  ~Watched() override { tally.noteDestroyed(); }
  int32_t tag;
};

class WatchedLeader : public ReferenceableClass {
 public:
  static inline Tally tally;
  WatchedLeader() { tally.constructed.fetch_add(1, std::memory_order_relaxed); }
  ~WatchedLeader() {
    tally.noteDestroyed();
    Journal::note("leader deleted");
  }
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept {
    tally.noteDeallocated();
    ::operator delete(p);
  }
};

}  // namespace lifetime_test
