#pragma once
// Holds the finalizer thread inside a finalizer from construction until open() (at the latest
// until destruction), so that what is dropped meanwhile stays queued and a wait begun meanwhile
// stays in progress.

#include <clr/Object.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace testkit {

class HeldFinalizer {
 public:
  HeldFinalizer() {
    clr::gcnew<Gate>(m_state);  // dropped at once
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->entered; });
  }
  ~HeldFinalizer() { open(); }
  HeldFinalizer(const HeldFinalizer&) = delete;
  HeldFinalizer& operator=(const HeldFinalizer&) = delete;

  void open() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->changed.notify_all();
  }

 private:
  struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
  };
  class Gate final : public clr::Object {
   public:
    explicit Gate(std::shared_ptr<Hold> state) : m_state(std::move(state)) {}
    void Finalize() override {
      std::unique_lock<std::mutex> lock(m_state->mutex);
      m_state->entered = true;
      m_state->changed.notify_all();
      m_state->changed.wait(lock, [this] { return m_state->open; });
    }

   private:
    std::shared_ptr<Hold> m_state;
  };

  std::shared_ptr<Hold> m_state = std::make_shared<Hold>();
};

}  // namespace testkit
