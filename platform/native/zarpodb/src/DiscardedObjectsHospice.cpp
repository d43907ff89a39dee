#include <zarpodb/DiscardedObjectsHospice.h>

#include <algorithm>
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

namespace {

// Entries a drain takes out per hold of the section. They wait on its stack: a drain that needed
// memory could not run where it must, in the destructor, once memory is exhausted.
constexpr int32_t kDrainBatch = 64;

}  // namespace

int32_t DiscardedObjectsHospice::takeBatch(Drain& self, Slot** batch, int32_t capacity) noexcept {
  settle();
  const int32_t n = std::min(self.originals, capacity);
  if (n == 0) return 0;
  const int32_t end = self.originals;
  const int32_t begin = end - n;
  const int32_t live = m_liveEntries;
  const int32_t size = static_cast<int32_t>(m_order.size());
  Slot** const order = m_order.data();
  std::copy(order + begin, order + end, batch);
  // The entries added since close the gap, still in order; the last free slots (all there are,
  // when fewer) fill the places they leave, so only the batch and those entries move.
  std::copy(order + end, order + live, order + begin);
  const int32_t moved = std::min(n, size - live);
  std::copy(order + size - moved, order + size, order + live - n);
  m_order.erase(m_order.end() - n, m_order.end());
  m_liveEntries = live - n;
  m_drainingEntries += n;
  // Each drain's prefix, this one's included, loses what it shared with the batch.
  for (Drain* d = m_drains; d; d = d->next) {
    if (d->originals >= end)
      d->originals -= n;
    else if (d->originals > begin)
      d->originals = begin;
  }
  return n;
}

int32_t DiscardedObjectsHospice::destroyDiscardedObjects() {
  Drain self{0, nullptr};
  Slot* batch[kDrainBatch];
  int32_t taken = 0;
  int32_t destroyed = 0;
  {
    CriticalBlock block(m_section);
    settle();
    self.originals = m_liveEntries;
    self.next = m_drains;
    m_drains = &self;
  }
  for (;;) {
    {
      CriticalBlock block(m_section);
      // The last batch's slots are free again, at the end of the free ones; the capacity of
      // m_order holds them (it held them before), so nothing is allocated.
      m_order.insert(m_order.end(), batch, batch + taken);
      m_drainingEntries -= taken;
      taken = takeBatch(self, batch, kDrainBatch);
      if (taken == 0) {
        Drain** link = &m_drains;
        while (*link != &self) link = &(*link)->next;
        *link = self.next;
        return destroyed;
      }
    }
    // Destroyed outside it, last first. An explicit virtual destructor call: the entry's storage
    // is ours and stays in the pool.
    for (int32_t i = taken; i-- > 0;) entryIn(batch[i])->~MostlyDeadObject();
    destroyed += taken;
  }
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
