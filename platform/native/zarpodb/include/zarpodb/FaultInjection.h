#pragma once
// Makes native members fail on demand, so tests can drive any member through every kind of
// failure without a mock per test. A member consults the injector on entry, naming itself
// "Class::member" (as in "Level::getRelativeElevation"):
//
//   Err Level::doSomething() { if (Err err = FaultInjector::consult("Level::doSomething")) return err; ... }
//   double Level::getRelativeElevation() const { FaultInjector::consult("Level::getRelativeElevation"); ... }
//
// A member that returns no Err ignores the answer; only throwing arms affect it. While nothing
// is armed and no CallRecorder is alive, consult() is one relaxed load and a branch.
//
// Arming replaces whatever was armed for the member before. Arm and call from one thread (the
// application's); consulting from other threads is safe but may miss an arm made concurrently.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <zarpodb/Err.h>

// A native failure that is not an ApplicationException, as a crashing native member reports.
class NativeCrash : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FaultInjector {
 public:
  enum class Repeat : uint8_t {
    Next,   // the next call only; the arm is then gone
    Every,  // every call until cleared
  };

  // The Err the member returns (0: go on normally); throws when the member is armed to throw.
  static Err consult(const char* member) {
    if (s_active.load(std::memory_order_relaxed) == 0) [[likely]]
      return 0;
    return consultSlow(member);
  }

  // Throws a copy of `exception` (any native exception type, thrown as E).
  template <class E>
  static void armThrow(std::string_view member, E exception, Repeat repeat = Repeat::Next) {
    armThrower(
        member, [exception]() { throw exception; }, repeat);
  }
  // Throws ApplicationException(message), whose location is the arming site.
  static void armApplicationException(std::string_view member, std::wstring message,
                                      Repeat repeat = Repeat::Next, const char* file = __builtin_FILE(),
                                      uint32_t line = __builtin_LINE(),
                                      const char* function = __builtin_FUNCTION());
  static void armNativeCrash(std::string_view member, std::string message, Repeat repeat = Repeat::Next);
  // The member returns `err`; throws std::invalid_argument for 0.
  static void armError(std::string_view member, Err err, Repeat repeat = Repeat::Next);

  static bool isArmed(std::string_view member);
  static void clear(std::string_view member);
  static void clearAll();

  // Clears every arm when it goes out of scope, so one test's faults never reach the next.
  class Guard {
   public:
    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { clearAll(); }
  };

  // Counts consult() calls per member while alive; at most one at a time (a second throws
  // std::logic_error).
  class CallRecorder {
   public:
    CallRecorder();
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;
    ~CallRecorder();

    int64_t count(std::string_view member) const;
    int64_t total() const;
    std::map<std::string, int64_t, std::less<>> calls() const;
  };

 private:
  static Err consultSlow(const char* member);
  static void armThrower(std::string_view member, std::function<void()> thrower, Repeat repeat);

  // Arms plus live recorders; consult() looks further only when it is not zero.
  static std::atomic<int32_t> s_active;
};
