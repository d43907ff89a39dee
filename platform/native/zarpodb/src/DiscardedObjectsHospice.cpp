#include <zarpodb/DiscardedObjectsHospice.h>

#include <cstddef>
#include <stdexcept>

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
  const std::size_t total = m_slots.size() + static_cast<std::size_t>(slots);
  // Reserve everything first, so that a failure leaves the pool as it was.
  m_slots.reserve(total);
  m_states.reserve(total);
  m_freeList.reserve(total);
  m_blocks.reserve(m_blocks.size() + 1);
  auto block = std::make_unique<Slot[]>(static_cast<std::size_t>(slots));
  // Hand out low indices first: push in reverse, since reserve() pops from the back.
  const int32_t first = static_cast<int32_t>(m_slots.size());
  for (int32_t i = 0; i < slots; ++i) {
    m_slots.push_back(&block[static_cast<std::size_t>(i)]);
    m_states.push_back(SlotState::kFree);
  }
  for (int32_t i = slots - 1; i >= 0; --i) m_freeList.push_back(first + i);
  m_blocks.push_back(std::move(block));
}

void DiscardedObjectsHospice::settleReservedSlot() {
  if (m_reservedIndex < 0) return;
  const int32_t index = m_reservedIndex;
  m_reservedIndex = -1;
  if (m_count != m_countAtReserve) {
    m_states[index] = SlotState::kLive;
  } else {
    // The entry was never built (its construction failed): the slot is free again.
    m_states[index] = SlotState::kFree;
    --m_liveEntries;
    m_freeList.push_back(index);
  }
}

void* DiscardedObjectsHospice::reserve() {
  settleReservedSlot();
  if (m_liveEntries >= m_capacity || m_freeList.empty()) return nullptr;
  const int32_t index = m_freeList.back();
  m_freeList.pop_back();
  m_states[index] = SlotState::kReserved;
  ++m_liveEntries;
  m_reservedIndex = index;
  m_countAtReserve = m_count;
  return m_slots[index];
}

int32_t DiscardedObjectsHospice::destroyDiscardedObjects() {
  CriticalBlock block(m_section);
  settleReservedSlot();
  // Mark first, destroy second: an entry added by a destructor below is not part of this pass,
  // and a slot is free for reuse only once its entry is fully destroyed.
  const int32_t slotCount = static_cast<int32_t>(m_slots.size());
  for (int32_t i = 0; i < slotCount; ++i)
    if (m_states[i] == SlotState::kLive) m_states[i] = SlotState::kDestroying;
  int32_t destroyed = 0;
  for (int32_t i = 0; i < slotCount; ++i) {
    if (m_states[i] != SlotState::kDestroying) continue;
    // An explicit virtual destructor call: the entry's storage is ours and stays in the pool.
    entryAt(i)->~MostlyDeadObject();
    m_states[i] = SlotState::kFree;
    --m_liveEntries;
    m_freeList.push_back(i);
    ++destroyed;
  }
  return destroyed;
}

int32_t DiscardedObjectsHospice::getCount() const {
  CriticalBlock block(m_section);
  return m_count;
}

int32_t DiscardedObjectsHospice::getLiveEntryCount() const {
  CriticalBlock block(m_section);
  return m_liveEntries - unbuiltReservation();
}

int32_t DiscardedObjectsHospice::getFreeSlotCount() const {
  CriticalBlock block(m_section);
  // The pool always holds at least m_capacity slots, so the capacity is the only bound.
  const int32_t free = m_capacity - (m_liveEntries - unbuiltReservation());
  return free > 0 ? free : 0;
}

int32_t DiscardedObjectsHospice::getCapacity() const {
  CriticalBlock block(m_section);
  return m_capacity;
}

void DiscardedObjectsHospice::setCapacityForTests(int32_t capacity) {
  if (capacity < 0) throw std::invalid_argument("DiscardedObjectsHospice: negative capacity");
  CriticalBlock block(m_section);
  const int32_t made = static_cast<int32_t>(m_slots.size());
  if (capacity > made) growStorage(capacity - made);
  m_capacity = capacity;
}
