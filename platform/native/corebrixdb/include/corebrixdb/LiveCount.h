#pragma once
// A member that counts the live instances of the class it is declared in (copies included), so
// tests can prove that whoever owns such an object releases it exactly once. It adds no size
// when declared [[no_unique_address]].

#include <atomic>
#include <cstdint>

template <class Cls>
class LiveCount {
 public:
  LiveCount() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  LiveCount(const LiveCount&) noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  LiveCount& operator=(const LiveCount&) noexcept { return *this; }
  ~LiveCount() { s_live.fetch_sub(1, std::memory_order_relaxed); }

  static int32_t live() noexcept { return s_live.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<int32_t> s_live{0};
};

// Declares the counter and the class's liveCount() accessor.
#define COREBRIX_LIVE_COUNT(Cls)                       \
 public:                                               \
  static int32_t liveCount() noexcept {                \
    return ::LiveCount<Cls>::live();                   \
  }                                                    \
                                                       \
 private:                                              \
  [[no_unique_address]] ::LiveCount<Cls> m_liveCount_; \
                                                       \
 public:
