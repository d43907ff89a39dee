#pragma once
// Weak links to native objects. An object that can be watched derives from ReferenceableClass,
// whose ProxyHolder lazily creates one ProxyObject shared by every ProxyLink to the object.
// When the object dies its holder clears the ProxyObject's target, so every link reads null.
// The ProxyObject is reference-counted by the holder and the links, and freed by whichever of
// them lets go last: a link may be released on the finalizer thread while its object lives or
// dies on the application's thread. Links are made and read on the application's thread.

#include <atomic>
#include <cstdint>
#include <basekit/Ownership.h>

class ProxyObject;
class ProxyLink;

class ReferenceableClass {
 public:
  class ProxyHolder {
   public:
    ProxyHolder() noexcept : m_pProxyObject(nullptr) {}
    // A copy belongs to a new object, which nothing links to yet.
    ProxyHolder(const ProxyHolder&) noexcept : m_pProxyObject(nullptr) {}
    ProxyHolder& operator=(const ProxyHolder&) noexcept { return *this; }
    ~ProxyHolder();

    // Re-targets the existing ProxyObject (links then read p); nothing when there is none.
    void invalidate(ReferenceableClass* p) noexcept;

   private:
    friend class ProxyLink;
    // The shared record targeting `self` (the holder's object), created on first use; the
    // holder keeps one reference to it.
    ProxyObject* proxyObject(ReferenceableClass* self);

    ProxyObject* m_pProxyObject;
  };

  ReferenceableClass* asReferenceableClass() noexcept { return this; }
  const ReferenceableClass* asReferenceableClass() const noexcept { return this; }

 protected:
  ReferenceableClass() noexcept = default;
  ReferenceableClass(const ReferenceableClass&) noexcept {}
  ReferenceableClass& operator=(const ReferenceableClass&) noexcept { return *this; }
  ~ReferenceableClass() = default;

  ProxyHolder& proxyHolder() noexcept { return m_proxyHolder; }

 private:
  friend class ProxyLink;
  ProxyHolder m_proxyHolder;
};

class ProxyObject {
 public:
  ProxyObject(const ProxyObject&) = delete;
  ProxyObject& operator=(const ProxyObject&) = delete;

  ReferenceableClass* target() const noexcept { return m_pTarget.load(std::memory_order_acquire); }
  void invalidate(FriendOf<ReferenceableClass::ProxyHolder>, ReferenceableClass* p) noexcept {
    m_pTarget.store(p, std::memory_order_release);
  }

 private:
  friend class ReferenceableClass::ProxyHolder;
  friend class ProxyLink;
  explicit ProxyObject(ReferenceableClass* target) noexcept : m_pTarget(target), m_refs(1) {}
  ~ProxyObject() = default;
  void addRef() noexcept { m_refs.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept;

  std::atomic<ReferenceableClass*> m_pTarget;
  std::atomic<int32_t> m_refs;
};

class ProxyLink {
 public:
  ProxyLink() noexcept : m_pProxyObject(nullptr) {}
  explicit ProxyLink(ReferenceableClass* target);
  // A new link of its own to the object the source watches; null when that object is gone.
  ProxyLink(const ProxyLink& other);
  ProxyLink& operator=(const ProxyLink& other);
  // Releases the link only; the target is never touched.
  ~ProxyLink();

  ReferenceableClass* ptr() const noexcept { return m_pProxyObject ? m_pProxyObject->target() : nullptr; }

 private:
  ProxyObject* m_pProxyObject;
};

// Intrusive reference counts: one 32-bit count, 0 at construction and in every copy.
class ReferenceCount {
 public:
  ReferenceCount() noexcept = default;
  ReferenceCount(const ReferenceCount&) noexcept {}
  ReferenceCount& operator=(const ReferenceCount&) noexcept { return *this; }
  int32_t addRef() noexcept { return ++m_count; }
  int32_t release() noexcept { return --m_count; }
  int32_t refCount() const noexcept { return m_count; }

 private:
  int32_t m_count = 0;
};

class PrivateReferenceCount {
 public:
  PrivateReferenceCount() noexcept = default;
  PrivateReferenceCount(const PrivateReferenceCount&) noexcept {}
  PrivateReferenceCount& operator=(const PrivateReferenceCount&) noexcept { return *this; }
  int32_t addRef() noexcept { return ++m_count; }
  int32_t release() noexcept { return --m_count; }
  int32_t refCount() const noexcept { return m_count; }

 private:
  int32_t m_count = 0;
};

class ThreadSafeReferenceCount {
 public:
  ThreadSafeReferenceCount() noexcept = default;
  ThreadSafeReferenceCount(const ThreadSafeReferenceCount&) noexcept {}
  ThreadSafeReferenceCount& operator=(const ThreadSafeReferenceCount&) noexcept { return *this; }
  int32_t addRef() noexcept { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
  // Acquire-release, so the releaser that reaches 0 sees every other sharer's writes.
  int32_t release() noexcept { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }
  int32_t refCount() const noexcept { return m_count.load(std::memory_order_relaxed); }

 private:
  std::atomic<int32_t> m_count{0};
};
static_assert(sizeof(ReferenceCount) == 4 && sizeof(PrivateReferenceCount) == 4 &&
              sizeof(ThreadSafeReferenceCount) == 4);
