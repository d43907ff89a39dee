#include <zarpodb/DiscardedObjectsHospice.h>

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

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
  // Room also for the slots drains have taken out, which come back to m_order.
  m_order.reserve(m_order.size() + static_cast<std::size_t>(m_drainingEntries) + static_cast<std::size_t>(slots));
  m_blocks.reserve(m_blocks.size() + 1);
  auto block = std::make_unique<Slot[]>(static_cast<std::size_t>(slots));
  // New slots go after the free ones: the entries and the slot reserve() may have handed out
  // keep their places.
  for (int32_t i = 0; i < slots; ++i) m_order.push_back(&block[static_cast<std::size_t>(i)]);
  m_blocks.push_back(std::move(block));
}

int32_t DiscardedObjectsHospice::destroyDiscardedObjects() {
  // Taken out under the section: the slots leave m_order, so reserve() cannot hand them out, and
  // still count against the capacity until they come back.
  std::vector<Slot*> taken;
  {
    CriticalBlock block(m_section);
    settle();
    const auto live = m_order.begin() + m_liveEntries;
    taken.assign(m_order.begin(), live);
    m_order.erase(m_order.begin(), live);
    m_drainingEntries += m_liveEntries;
    m_liveEntries = 0;
  }
  // Destroyed outside it, last first. An explicit virtual destructor call: the entry's storage is
  // ours and stays in the pool.
  for (auto slot = taken.rbegin(); slot != taken.rend(); ++slot) entryIn(*slot)->~MostlyDeadObject();
  const int32_t destroyed = static_cast<int32_t>(taken.size());
  {
    CriticalBlock block(m_section);
    // Free again, at the end of the free ones; the capacity of m_order holds them (it held them
    // before), so nothing is allocated.
    m_order.insert(m_order.end(), taken.begin(), taken.end());
    m_drainingEntries -= destroyed;
  }
  return destroyed;
}

int32_t DiscardedObjectsHospice::getCount() const {
  CriticalBlock block(m_section);
  return m_count;
}

int32_t DiscardedObjectsHospice::getLiveEntryCount() const {
  CriticalBlock block(m_section);
  return m_liveEntries + m_drainingEntries + unsettledEntries();
}

int32_t DiscardedObjectsHospice::getFreeSlotCount() const {
  CriticalBlock block(m_section);
  // The pool always holds at least m_capacity slots, so the capacity is the only bound.
  const int32_t free = m_capacity - (m_liveEntries + m_drainingEntries + unsettledEntries());
  return free > 0 ? free : 0;
}

int32_t DiscardedObjectsHospice::getCapacity() const {
  CriticalBlock block(m_section);
  return m_capacity;
}

void DiscardedObjectsHospice::setCapacityForTests(int32_t capacity) {
  if (capacity < 0) throw std::invalid_argument("DiscardedObjectsHospice: negative capacity");
  CriticalBlock block(m_section);
  const int32_t made = static_cast<int32_t>(m_order.size()) + m_drainingEntries;
  if (capacity > made) growStorage(capacity - made);
  m_capacity = capacity;
}

void DiscardedObjectsHospice::setCountForTests(int32_t count) {
  CriticalBlock block(m_section);
  settle();
  m_count = count;
  m_settledCount = count;
}
