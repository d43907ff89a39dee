#pragma once
// A managed object that counts how it was finalized and destroyed, and on which thread.

#include <clr/GC.h>
#include <clr/Object.h>

#include <atomic>

namespace finalization {

struct Counters {
  std::atomic<int> finalized{0};
  std::atomic<int> finalizedElsewhere{0};  // off the finalizer thread: a fault
  std::atomic<int> destroyed{0};
  std::atomic<int> destroyedOnFinalizerThread{0};
};

class Finalizable : public clr::Object {
 public:
  explicit Finalizable(Counters& c) : m_c(c) {}
  ~Finalizable() override {
    ++m_c.destroyed;
    if (clr::GC::IsFinalizerThread()) ++m_c.destroyedOnFinalizerThread;
  }
  void Finalize() override {
    ++m_c.finalized;
    if (!clr::GC::IsFinalizerThread()) ++m_c.finalizedElsewhere;
  }

 protected:
  Counters& m_c;
};

}  // namespace finalization
