#include <clr/BackLink.h>

#include <mutex>
#include <thread>
#include <unordered_map>

namespace clr {
namespace detail {
namespace {

// Every link by its target's address. Never destroyed: objects may go after static destructors.
struct LinkTable {
  std::mutex mutex;
  std::unordered_multimap<const Object*, LinkNode*> links;
};
LinkTable& table() {
  static LinkTable* t = new LinkTable;
  return *t;
}

}  // namespace

LinkNode::LinkNode(const Object* target) : m_state(reinterpret_cast<uintptr_t>(target)) {
  if (!target) return;
  LinkTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.links.emplace(target, this);
  target->m_state.live.linked.store(1, std::memory_order_release);
}

LinkNode::~LinkNode() {
  if (!m_state.load(std::memory_order_relaxed)) return;
  LinkTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Read again under the table's lock: the target may have cleared this link meanwhile.
  const auto* target = reinterpret_cast<const Object*>(m_state.load(std::memory_order_relaxed));
  if (!target) return;
  auto [at, end] = t.links.equal_range(target);
  for (; at != end; ++at) {
    if (at->second == this) {
      t.links.erase(at);
      return;
    }
  }
}

const Object* LinkNode::guardContended() const noexcept {
  uintptr_t s = m_state.load(std::memory_order_relaxed);
  for (;;) {
    if (!s) return nullptr;
    if (s & kBusy) {
      std::this_thread::yield();
      s = m_state.load(std::memory_order_relaxed);
    } else if (m_state.compare_exchange_weak(s, s | kBusy, std::memory_order_acquire,
                                             std::memory_order_relaxed)) {
      return reinterpret_cast<const Object*>(s);
    }
  }
}

void LinkNode::clearAll(const Object* target) noexcept {
  LinkTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto [at, end] = t.links.equal_range(target);
  for (auto i = at; i != end; ++i) {
    std::atomic<uintptr_t>& state = i->second->m_state;
    uintptr_t s = state.load(std::memory_order_relaxed);
    // A get() that holds the guard may still be taking its reference: it is refused (the count
    // is zero), and the word must stay the count until it has looked.
    for (;;) {
      if (s & kBusy) {
        std::this_thread::yield();
        s = state.load(std::memory_order_relaxed);
      } else if (state.compare_exchange_weak(s, 0, std::memory_order_acquire, std::memory_order_relaxed)) {
        break;
      }
    }
  }
  t.links.erase(at, end);
}

}  // namespace detail

void Object::unreachableLinked() const noexcept {
  // Zero: release() decremented it there. Otherwise the count holds this last reference and what
  // back-links have added since release() looked.
  uint32_t n = m_state.live.refs.load(std::memory_order_relaxed);
  while (n != 0) {
    if (m_state.live.refs.compare_exchange_weak(n, n - 1, std::memory_order_acq_rel,
                                                std::memory_order_relaxed)) {
      if (n != 1) return;
      break;
    }
  }
  detail::LinkNode::clearAll(this);
  if (m_state.live.flags.load(std::memory_order_acquire) & kRegistered)
    detail::queueForFinalization(const_cast<Object*>(this));
  else
    delete this;
}

}  // namespace clr
