#pragma once
// A back-link: how an object reaches one that keeps it (a strategy its location) without keeping
// it alive in turn, so the pair never keeps itself alive. get() answers a strong handle while the
// target lives and null once the target's last handle went: a back-link held alone does not keep
// its target alive (a tracing collector would).
//
// Every link is registered under its target's address. The target's last release takes its count
// to zero by decrement (not by release()'s shortcut, which leaves the count at 1), then clears
// each of its links, waiting for a get() that is reading one, and only then queues its word for
// finalization or frees it. A get() reads the target and takes its reference under the link's
// guard, and the reference is refused once the count reached zero: so a get() never reads a count
// word that has become a queue link, nor memory that was freed.

#include <clr/Object.h>

#include <atomic>
#include <cstdint>

namespace clr {
namespace detail {

class LinkNode {
 public:
  LinkNode(const LinkNode&) = delete;
  LinkNode& operator=(const LinkNode&) = delete;

 protected:
  // Registers the link (the caller holds a reference to target, or target is null).
  explicit LinkNode(const Object* target);
  ~LinkNode();

  // The target, guarded until release(); null once it went.
  const Object* guard() const noexcept {
    uintptr_t s = m_state.load(std::memory_order_relaxed);
    if (s && !(s & kBusy) && m_state.compare_exchange_weak(s, s | kBusy, std::memory_order_acquire))
        [[likely]]
      return reinterpret_cast<const Object*>(s);
    return guardContended();
  }
  void release(const Object* target) const noexcept {
    m_state.store(reinterpret_cast<uintptr_t>(target), std::memory_order_release);
  }
  static bool tryAddRef(const Object* o) noexcept { return o->tryAddRef(); }

 private:
  friend class clr::Object;
  static constexpr uintptr_t kBusy = 1;
  const Object* guardContended() const noexcept;
  // The target's count reached zero: every link to it answers null from now on.
  static void clearAll(const Object* target) noexcept;

  // The target's address, kBusy while a get() reads it; zero once the target went.
  mutable std::atomic<uintptr_t> m_state;
};

}  // namespace detail

template <class T>
class BackLink : private detail::LinkNode {
 public:
  explicit BackLink(T* target) : LinkNode(target), m_p(target) {}

  Ref<T> get() const noexcept {
    const Object* o = guard();
    if (!o) return Ref<T>();
    const bool alive = tryAddRef(o);
    release(o);
    return alive ? Ref<T>(m_p, adopt) : Ref<T>();
  }

 private:
  T* const m_p;  // the target as T, read only while it lives
};

}  // namespace clr
