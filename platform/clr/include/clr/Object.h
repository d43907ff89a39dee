#pragma once
// The managed object model: every managed class derives from clr::Object, handles are clr::Ref<T>.
// Reachability is the intrusive reference count; the finalizer thread of clr::GC finalizes
// unreachable objects whose class overrides Finalize(), unless finalization was suppressed (a
// constructor that knows its object has nothing to finalize suppresses it, as in the runtime).

#include <clr/ManagedHeap.h>

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>  // declares std::hash, specialised below, without all of <functional>
#include <type_traits>
#include <utility>

namespace clr {

class Object;
class Type;
template <class T>
class Ref;

namespace detail {
[[noreturn]] void throwNullReference();
[[noreturn]] void throwInvalidCast(const char* from, const char* to);
// Queues an unreachable object that is registered for finalization.
void queueForFinalization(Object* o) noexcept;
struct FinalizerAccess;
class LinkNode;

}  // namespace detail

// Tag for adopting a reference that the caller already holds (no increment).
struct adopt_t {
  explicit adopt_t() = default;
};
inline constexpr adopt_t adopt{};

class Object {
 public:
  Object() noexcept = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Managed objects live on the managed heap. The deleting destructor passes the size of the
  // object's own class, which picks its list. Over-aligned classes use the C++ allocator.
  static void* operator new(std::size_t size) { return detail::allocateObject(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::freeObject(p, size); }
  static void* operator new(std::size_t size, std::align_val_t al) { return ::operator new(size, al); }
  // Unsized: a consumer's compiler need not declare the sized global forms.
  static void operator delete(void* p, std::align_val_t al) noexcept { ::operator delete(p, al); }

  // The runtime's protocol. Equals/GetHashCode default to identity.
  virtual bool Equals(const Ref<Object>& other) const;
  virtual int32_t GetHashCode() const;
  // The type object of this object's class (the registered one where typeOf<> made it).
  Ref<Type> GetType() const;

  // Called once on the finalizer thread when an object whose class overrides it becomes
  // unreachable. Public so that gcnew can tell at compile time whether a class overrides it.
  virtual void Finalize() {}

  // Reference counting; used by Ref<T>. The count starts at 1, owned by the creator (gcnew).
  void addRef() const noexcept { m_state.live.refs.fetch_add(1, std::memory_order_relaxed); }
  // The last reference skips the atomic decrement: nothing else can reach the object to add one,
  // and the acquiring load orders every other holder's release before the object goes.
  void release() const noexcept {
    if (m_state.live.refs.load(std::memory_order_acquire) == 1 ||
        m_state.live.refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
      unreachable();
  }
  uint32_t refCountForTests() const noexcept { return m_state.live.refs.load(std::memory_order_relaxed); }

 private:
  friend class GC;
  friend struct detail::FinalizerAccess;
  friend class detail::LinkNode;
  template <class T, class... A>
  friend Ref<T> gcnew(A&&... args);

  // kSuppressed: finalization was suppressed, so gcnew does not register the object.
  enum : uint8_t { kRegistered = 1, kSuppressed = 2 };
  // While the object is reachable, its count and finalization flags. Once it is unreachable and
  // queued for finalization nothing else can reach it, and the same word links it into the
  // finalizer's queue (so queueing allocates nothing and the object stays two words).
  // linked: a BackLink reaches the object (clr/BackLink.h), so its count is only ever taken to
  // zero by an atomic decrement, and the links are cleared before the word is reused. A byte of
  // its own, which GC's stores to flags leave alone.
  union State {
    struct Live {
      std::atomic<uint32_t> refs{1};
      std::atomic<uint8_t> flags{0};
      std::atomic<uint8_t> linked{0};
    } live;
    uintptr_t next;
    State() noexcept : live() {}
  };
  mutable State m_state;

  // The last reference went: finalized on the finalizer thread if registered, else freed now.
  void unreachable() const noexcept {
    if (m_state.live.linked.load(std::memory_order_relaxed)) [[unlikely]]
      return unreachableLinked();
    if (m_state.live.flags.load(std::memory_order_acquire) & kRegistered)
      detail::queueForFinalization(const_cast<Object*>(this));
    else
      delete this;
  }
  // release() may have seen a count of 1 that a back-link has raised since: the count goes to
  // zero by decrement here, and the object goes only if that reached zero, its links cleared first.
  void unreachableLinked() const noexcept;
  // A reference for a back-link: none once the count reached zero. Only under the link's guard,
  // which keeps the word from becoming a queue link or being freed meanwhile (clr/BackLink.h).
  bool tryAddRef() const noexcept {
    uint32_t n = m_state.live.refs.load(std::memory_order_relaxed);
    do {
      if (n == 0) return false;
    } while (!m_state.live.refs.compare_exchange_weak(n, n + 1, std::memory_order_relaxed));
    return true;
  }
};

// Strong, nullable handle. Compares by identity; converts to handles of a base class.
template <class T>
class Ref {
 public:
  using element_type = T;

  constexpr Ref() noexcept = default;
  constexpr Ref(std::nullptr_t) noexcept {}
  // Adds a reference (for `this` and raw pointers the caller keeps).
  explicit Ref(T* p) noexcept : m_p(p) {
    if (m_p) asObject(m_p)->addRef();
  }
  // Takes over a reference the caller already counted.
  Ref(T* p, adopt_t) noexcept : m_p(p) {}
  Ref(const Ref& o) noexcept : m_p(o.m_p) {
    if (m_p) asObject(m_p)->addRef();
  }
  Ref(Ref&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) noexcept : m_p(o.get()) {
    if (m_p) asObject(m_p)->addRef();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(Ref<U>&& o) noexcept : m_p(o.detach()) {}
  ~Ref() {
    if (m_p) asObject(m_p)->release();
  }

  Ref& operator=(const Ref& o) noexcept {
    Ref(o).swap(*this);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    Ref(std::move(o)).swap(*this);
    return *this;
  }
  Ref& operator=(std::nullptr_t) noexcept {
    Ref().swap(*this);
    return *this;
  }

  T* get() const noexcept { return m_p; }
  // A call through a null handle reports NullReferenceException, as the runtime does.
  T* operator->() const {
    if (!m_p) detail::throwNullReference();
    return m_p;
  }
  T& operator*() const {
    if (!m_p) detail::throwNullReference();
    return *m_p;
  }
  explicit operator bool() const noexcept { return m_p != nullptr; }

  // Gives up the reference without releasing it.
  [[nodiscard]] T* detach() noexcept { return std::exchange(m_p, nullptr); }
  void swap(Ref& o) noexcept { std::swap(m_p, o.m_p); }

  // "is an instance of U": the handle as U, or null.
  template <class U>
  Ref<U> as() const& noexcept {
    return Ref<U>(dynamic_cast<U*>(m_p));
  }
  // From a handle about to go: its reference passes on, with no count change either way.
  template <class U>
  Ref<U> as() && noexcept {
    U* u = dynamic_cast<U*>(m_p);
    if (!u) return Ref<U>();
    m_p = nullptr;
    return Ref<U>(u, adopt);
  }
  template <class U>
  bool is() const noexcept {
    return dynamic_cast<const U*>(m_p) != nullptr;
  }
  // A checked cast that throws InvalidCastException (null stays null).
  template <class U>
  Ref<U> cast() const;

 private:
  static const Object* asObject(const T* p) noexcept { return static_cast<const Object*>(p); }
  T* m_p = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) noexcept {
  return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) noexcept {
  return a.get() == nullptr;
}

template <class T>
template <class U>
Ref<U> Ref<T>::cast() const {
  if (!m_p) return Ref<U>();
  U* u = dynamic_cast<U*>(m_p);
  if (!u) detail::throwInvalidCast(typeid(*m_p).name(), typeid(U).name());
  return Ref<U>(u);
}

// Whether T (or a base between T and Object) overrides Object::Finalize.
template <class T>
inline constexpr bool overridesFinalize = !std::is_same_v<decltype(&T::Finalize), void (Object::*)()>;

// The only way to make a managed object: registers it for finalization when its class
// overrides Finalize and its constructor did not suppress finalization, as the runtime does
// (it registers at allocation, before the constructor runs).
template <class T, class... A>
Ref<T> gcnew(A&&... args) {
  static_assert(std::is_base_of_v<Object, T>, "managed classes derive from clr::Object");
  T* p = new T(std::forward<A>(args)...);
  if constexpr (overridesFinalize<T>) {
    std::atomic<uint8_t>& flags = static_cast<Object*>(p)->m_state.live.flags;
    // No other thread sees the object yet.
    if (!(flags.load(std::memory_order_relaxed) & Object::kSuppressed))
      flags.store(flags.load(std::memory_order_relaxed) | Object::kRegistered, std::memory_order_relaxed);
  }
  return Ref<T>(p, adopt);
}

}  // namespace clr

template <class T>
struct std::hash<clr::Ref<T>> {
  size_t operator()(const clr::Ref<T>& r) const noexcept {
    return std::hash<const void*>()(static_cast<const clr::Object*>(r.get()));
  }
};
