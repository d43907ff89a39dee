/*
 * Keeps the armed faults and the call counts behind one mutex, and answers the slow path of
 * consult(). Arming files an entry under the member's name; a consult of that name finds it and
 * either returns its error code or runs its thrower. s_active has to match the number of arms plus
 * a live recorder, so each change to either adjusts it under the same lock. If it fell short, the
 * fast path could skip an arm that exists.
 */
#include <zarpodb/FaultInjection.h>

#include <foundationnative/ApplicationException.h>

#include <mutex>
#include <optional>
#include <utility>

std::atomic<int32_t> FaultInjector::s_active{0};

namespace {

struct Arm {
  FaultInjector::Repeat repeat;
  Err err;                        // returned when there is no thrower
  std::function<void()> thrower;  // empty for an error-code arm
};

struct InjectorState {
  std::mutex mutex;
  // The transparent std::less<> lets a string_view be looked up without building a string first.
  std::map<std::string, Arm, std::less<>> arms;
  bool recording = false;
  std::map<std::string, int64_t, std::less<>> calls;
};

InjectorState& state() {
  // Never destroyed: native members may consult it from static destructors.
  static InjectorState* s = new InjectorState;
  return *s;
}

}  // namespace

Err FaultInjector::consultSlow(const char* member) {
  const std::string_view name(member ? member : "");
  std::optional<Arm> fired;
  {
    InjectorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counted before the arms are looked at, so a call that then fails or throws is counted too.
    if (s.recording) {
      auto it = s.calls.find(name);
      if (it == s.calls.end()) it = s.calls.emplace(std::string(name), 0).first;
      ++it->second;
    }
    auto it = s.arms.find(name);
    if (it != s.arms.end()) {
      if (it->second.repeat == Repeat::Next) {
        // A one-shot arm leaves the table before it fires, so its own exception cannot keep it
        // armed.
        fired.emplace(std::move(it->second));
        s.arms.erase(it);
        s_active.fetch_sub(1, std::memory_order_relaxed);
      } else {
        // Copied, because the arm stays in the table and another thread may replace it once the
        // lock is released.
        fired.emplace(it->second);
      }
    }
  }
  // Outside the lock: the thrower copies an exception, which may run arbitrary code.
  if (!fired) return 0;
  // A throwing arm leaves here by its exception; the return below serves error-code arms.
  if (fired->thrower) fired->thrower();
  return fired->err;
}

void FaultInjector::armThrower(std::string_view member, std::function<void()> thrower, Repeat repeat) {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto [it, inserted] = s.arms.insert_or_assign(std::string(member), Arm{repeat, 0, std::move(thrower)});
  // Replacing an arm leaves the count alone: arming one member twice adds 1, not 2.
  if (inserted) s_active.fetch_add(1, std::memory_order_relaxed);
}

void FaultInjector::armApplicationException(std::string_view member, std::wstring message, Repeat repeat,
                                            const char* file, uint32_t line, const char* function) {
  // The exception is built now, with the location passed in, and each firing throws a copy of it.
  armThrow(member, ApplicationException(std::move(message), file, line, function), repeat);
}

void FaultInjector::armNativeCrash(std::string_view member, std::string message, Repeat repeat) {
  armThrow(member, NativeCrash(message), repeat);
}

void FaultInjector::armError(std::string_view member, Err err, Repeat repeat) {
  if (err == 0) throw std::invalid_argument("FaultInjector::armError: 0 is success, not an error");
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto [it, inserted] = s.arms.insert_or_assign(std::string(member), Arm{repeat, err, {}});
  if (inserted) s_active.fetch_add(1, std::memory_order_relaxed);
}

bool FaultInjector::isArmed(std::string_view member) {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.arms.find(member) != s.arms.end();
}

void FaultInjector::clear(std::string_view member) {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.arms.find(member);
  if (it == s.arms.end()) return;
  s.arms.erase(it);
  s_active.fetch_sub(1, std::memory_order_relaxed);
}

void FaultInjector::clearAll() {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Takes off the arms alone: with 3 arms and a live recorder, 4 falls to 1 and recording goes on.
  s_active.fetch_sub(static_cast<int32_t>(s.arms.size()), std::memory_order_relaxed);
  s.arms.clear();
}

FaultInjector::CallRecorder::CallRecorder() {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.recording) throw std::logic_error("FaultInjector::CallRecorder: another recorder is alive");
  s.recording = true;
  s.calls.clear();
  // The recorder's own share of the count sends consult() down the slow path even when nothing is
  // armed.
  s_active.fetch_add(1, std::memory_order_relaxed);
}

FaultInjector::CallRecorder::~CallRecorder() {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.recording = false;
  s.calls.clear();
  s_active.fetch_sub(1, std::memory_order_relaxed);
}

int64_t FaultInjector::CallRecorder::count(std::string_view member) const {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.calls.find(member);
  return it == s.calls.end() ? 0 : it->second;
}

int64_t FaultInjector::CallRecorder::total() const {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  int64_t sum = 0;
  for (const auto& [name, n] : s.calls) sum += n;
  return sum;
}

std::map<std::string, int64_t, std::less<>> FaultInjector::CallRecorder::calls() const {
  InjectorState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Copied under the lock, so the caller can walk the result while further calls are counted.
  return s.calls;
}
