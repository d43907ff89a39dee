#pragma once
// What every suite reads back from a call: a managed string as UTF-8, the messages the frame and
// the accessors give, and the exception a call must throw.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <clr/String.h>

namespace testkit {

// A null string reads "<null>", so a missing text shows in a failed comparison.
inline std::string utf8(const clr::Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

inline const std::string kManagedObjectFailure = "The managed object is not valid.";
inline const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";
inline const std::string kInternalFailure =
    "An unidentified native exception was thrown by internal Zarpo code.";

// The run-time class of an object reached through a call (a smart pointer's *, a function's
// result): typeid names it without evaluating that call inside its operand.
template <class T>
const std::type_info& typeOf(const T& object) {
  return typeid(object);
}

// Runs f, which must throw E; returns a copy of what it threw.
template <class E, class F>
E expectThrow(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw " << typeid(e).name() << " instead of " << typeid(E).name();
    throw;
  }
  ADD_FAILURE() << "nothing thrown, expected " << typeid(E).name();
  throw std::logic_error("nothing thrown");
}

}  // namespace testkit
