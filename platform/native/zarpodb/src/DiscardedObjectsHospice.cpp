#include <zarpodb/DiscardedObjectsHospice.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

std::atomic<bool> DiscardedObjectsHospice::s_freeObjectsAfterHospiceDestroyed{true};

DiscardedObjectsHospice::DiscardedObjectsHospice(int32_t capacity) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(DiscardedObjectsHospice, m_count) == 0 &&
                    offsetof(DiscardedObjectsHospice, m_count) < offsetof(DiscardedObjectsHospice, m_section),
                "the count comes first, then the section");
#pragma GCC diagnostic pop
  if (capacity < 0) throw std::invalid_argument("DiscardedObjectsHospice: negative capacity");
  InitializeCriticalSection(&m_section);
  try {
    growStorage(capacity);
  } catch (...) {
    DeleteCriticalSection(&m_section);
    throw;
  }
  m_capacity = capacity;
}

DiscardedObjectsHospice::~DiscardedObjectsHospice() {
  // Destructors run by a drain may hand further objects over; keep going until none is left.
  while (destroyDiscardedObjects() != 0) {
  }
  DeleteCriticalSection(&m_section);
}

void DiscardedObjectsHospice::growStorage(int32_t slots) {
  if (slots <= 0) return;
  // Reserve everything first, so that a failure leaves the pool as it was.
  m_order.reserve(m_order.size() + static_cast<std::size_t>(slots));
  m_blocks.reserve(m_blocks.size() + 1);
  auto block = std::make_unique<Slot[]>(static_cast<std::size_t>(slots));
  // New slots go after the free ones: the entries and the slot reserve() may have handed out
  // keep their places.
  for (int32_t i = 0; i < slots; ++i) m_order.push_back(&block[static_cast<std::size_t>(i)]);
  m_blocks.push_back(std::move(block));
}

int32_t DiscardedObjectsHospice::destroyDiscardedObjects() {
  CriticalBlock block(m_section);
  settle();
  // This pass destroys the entries in m_order[0 .. pending), last first. An entry added by a
  // destructor below is settled into m_order[pending .. m_liveEntries), so it waits for the
  // next pass; a slot is free for reuse only once its entry is fully destroyed.
  int32_t destroyed = 0;
  for (int32_t pending = m_liveEntries; pending > 0; ++destroyed) {
    const std::size_t index = static_cast<std::size_t>(--pending);
    // An explicit virtual destructor call: the entry's storage is ours and stays in the pool.
    entryIn(m_order[index])->~MostlyDeadObject();
    settle();
    // Move the emptied slot to the front of the free ones, behind every entry still held.
    const std::size_t lastLive = static_cast<std::size_t>(--m_liveEntries);
    std::swap(m_order[index], m_order[lastLive]);
  }
  return destroyed;
}

int32_t DiscardedObjectsHospice::getCount() const {
  CriticalBlock block(m_section);
  return m_count;
}

int32_t DiscardedObjectsHospice::getLiveEntryCount() const {
  CriticalBlock block(m_section);
  return m_liveEntries + unsettledEntries();
}

int32_t DiscardedObjectsHospice::getFreeSlotCount() const {
  CriticalBlock block(m_section);
  // The pool always holds at least m_capacity slots, so the capacity is the only bound.
  const int32_t free = m_capacity - (m_liveEntries + unsettledEntries());
  return free > 0 ? free : 0;
}

int32_t DiscardedObjectsHospice::getCapacity() const {
  CriticalBlock block(m_section);
  return m_capacity;
}

void DiscardedObjectsHospice::setCapacityForTests(int32_t capacity) {
  if (capacity < 0) throw std::invalid_argument("DiscardedObjectsHospice: negative capacity");
  CriticalBlock block(m_section);
  const int32_t made = static_cast<int32_t>(m_order.size());
  if (capacity > made) growStorage(capacity - made);
  m_capacity = capacity;
}
