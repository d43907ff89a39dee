#pragma once
// Hospice entries for tests, shaped as the proxy library's entries are (a dispatch pointer and
// the object to delete), and the hand-over the finalizer side performs, specialised for them.

#include <atomic>
#include <new>
#include <stdexcept>

#include <zarpodb/DiscardedObjectsHospice.h>

// The object an entry owns; reports its destruction to a counter of its own.
struct TestPayload {
  static inline std::atomic<int> s_live{0};
  explicit TestPayload(std::atomic<int>* destroyed = nullptr) : m_destroyed(destroyed) { ++s_live; }
  TestPayload(const TestPayload&) = delete;
  TestPayload& operator=(const TestPayload&) = delete;
  virtual ~TestPayload() {
    --s_live;
    if (m_destroyed) m_destroyed->fetch_add(1, std::memory_order_relaxed);
  }
  std::atomic<int>* m_destroyed;
  const void* m_slot = nullptr;  // where its entry was built
};

class TestEntry final : public MostlyDeadObject {
 public:
  static inline std::atomic<int> s_destroyed{0};
  explicit TestEntry(TestPayload* obj) noexcept : m_obj(obj) { obj->m_slot = this; }
  ~TestEntry() override {
    if (m_obj) {
      delete m_obj;
      m_obj = nullptr;
    }
    s_destroyed.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  TestPayload* m_obj;
};
static_assert(sizeof(TestEntry) <= DiscardedObjectsHospice::kSlotSize);
static_assert(alignof(TestEntry) <= DiscardedObjectsHospice::kSlotAlignment);

// A payload whose entry cannot be built.
struct UnenterablePayload {};
class FailingEntry final : public MostlyDeadObject {
 public:
  explicit FailingEntry(UnenterablePayload*) { throw std::runtime_error("entry construction failed"); }
};

// The finalizer side's hand-over: slot, entry and count under the section; the object is
// deleted outside it when no slot is free.
template <>
inline void DiscardedObjectsHospice::addOne<TestPayload>(TestPayload* p) {
  if (!p) return;
  {
    CriticalBlock block(m_section);
    if (void* slot = reserve()) {
      ::new (slot) TestEntry(p);
      m_count = int32_t(uint32_t(m_count) + 1u);  // wraps, as the proxy library's does
      p = nullptr;
    }
  }
  delete p;
}

template <>
inline void DiscardedObjectsHospice::addOne<UnenterablePayload>(UnenterablePayload* p) {
  if (!p) return;
  CriticalBlock block(m_section);
  if (void* slot = reserve()) {
    ::new (slot) FailingEntry(p);
    m_count = int32_t(uint32_t(m_count) + 1u);  // wraps, as the proxy library's does
  }
}
