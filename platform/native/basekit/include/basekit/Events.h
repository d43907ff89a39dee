#pragma once
// The application's event dispatchers. Views and add-ins watch a dispatcher, never own it: its
// ReferenceableClass part starts the object. The policy says whether handlers may change what
// an event carries.

#include <basekit/Referenceable.h>

#include <cstdint>

struct ConstEventPolicy {};
struct MutableEventPolicy {};

template <class Policy>
class EventDispatcher : public ReferenceableClass {
 public:
  EventDispatcher() noexcept = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // How many events this dispatcher has sent.
  int64_t dispatched() const noexcept { return m_dispatched; }
  void dispatch() noexcept { ++m_dispatched; }

 private:
  int64_t m_dispatched = 0;
};
