#pragma once
// What the converter suites share: a pointer value no conversion writes, disposing a proxy, a
// converter's header, and the rows of the reference converters (a live proxy of each kind and
// the conversion of one pair) that ReferenceConverterSuite.h runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include <clr/IDisposable.h>
#include <clr/Object.h>

#include "runtime/CallFrame.h"
#include "runtime/Conversion.h"
#include "support/TestKit.h"
#include "support/ThrowSites.h"

namespace testkit {

alignas(std::max_align_t) inline unsigned char g_untouched[1];
// A pointer value no conversion produces: a variable still holding it was not written.
inline void* const kUntouched = g_untouched;

inline void dispose(const clr::Ref<clr::Object>& proxy) {
  proxy.cast<clr::IDisposable>()->Dispose();
}

inline std::string headerOf(std::string_view converter) {
  return "inc/" + std::string(converter) + ".h";
}

// A live proxy, the object it lends, and the end of its object with the failure its accessor
// then raises. Every test runs exactly one of kill and release.
struct LiveProxy {
  clr::Ref<clr::Object> proxy;
  void* object = nullptr;
  std::function<void()> kill;
  std::string failure;
  std::function<void()> release;
};

struct RefRow {
  std::string converter;
  std::string file;
  uint32_t line;
  LiveProxy (*make)();
  void (*convert)(const clr::Ref<clr::Object>& proxy, void*& out, const corebrix::ArgDescriptor* d);
};

inline void PrintTo(const RefRow& r, std::ostream* os) {
  *os << r.converter;
}

template <class Conv, class M, class N>
void convertToNative(const clr::Ref<clr::Object>& proxy, void*& out, const corebrix::ArgDescriptor* d) {
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  static_assert(std::is_same_v<corebrix::conversion_tag_t<M, N*>, _api_proxytype_tag_refclass>);
  N* native = static_cast<N*>(out);
  InternalAPITypeConverter::ManagedToNative(proxy.as<M>(), &native, d);
  out = native;
}

// Element proxies watch their element; deleting it ends them.
template <class M, class N>
LiveProxy elementProxy() {
  N* object = new N();
  clr::Ref<clr::Object> proxy = clr::gcnew<M>(object, false);
  return {proxy, object, [object] { delete object; }, kNativeObjectFailure, [object] { delete object; }};
}

// Owned value proxies own their object; disposing them releases it.
template <class M, class N, bool OneArgument = false>
LiveProxy valueProxy(const char* nativeName) {
  N* object = new N();
  clr::Ref<clr::Object> proxy;
  if constexpr (OneArgument)
    proxy = clr::gcnew<M>(object);
  else
    proxy = clr::gcnew<M>(object, true);
  return {proxy, object, [proxy] { dispose(proxy); },
          "Cannot access disposed object of type " + std::string(nativeName) + ".",
          [proxy] { dispose(proxy); }};
}

// Weak-or-owned proxies that watch an object fail once it is gone.
template <class M, class N>
LiveProxy watchingProxy() {
  N* object = new N();
  clr::Ref<clr::Object> proxy = clr::gcnew<M>(object, false);
  return {proxy, object, [object] { delete object; }, kNativeObjectFailure, [object] { delete object; }};
}

// Weak-or-owned proxies that own their object are no longer valid once disposed.
template <class M, class N>
LiveProxy owningProxy() {
  N* object = new N();
  clr::Ref<clr::Object> proxy = clr::gcnew<M>(object, true);
  return {proxy, object, [proxy] { dispose(proxy); }, kManagedObjectFailure, [proxy] { dispose(proxy); }};
}

template <class Conv, class M, class N>
RefRow refRow(LiveProxy (*make)()) {
  const std::string header = headerOf(Conv::kName);
  return {std::string(Conv::kName), header, static_cast<uint32_t>(throwsites::nullThrowLine(header)), make,
          &convertToNative<Conv, M, N>};
}

}  // namespace testkit
