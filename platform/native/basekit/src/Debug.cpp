#include <basekit/Debug.h>

#include <basekit/AString.h>

#include <cstdio>
#include <cwchar>
#include <mutex>
#include <set>
#include <stdexcept>

#include "Utf8.h"

namespace {

constexpr const wchar_t kDontSuppress[] = L"DbgWarnDontSuppress";

struct DebugState {
  std::mutex mutex;
  bool capturing = false;  // a DbgCapture is alive
  std::vector<DbgReport> captured;
  std::set<std::wstring> reportedKeys;
};

// Never destroyed: reports may come from static destructors of any library.
DebugState& state() {
  static DebugState* const s = new DebugState;
  return *s;
}

void print(const std::wstring& text) {
  const std::string utf8 = basekit_detail::encodeUtf8(text.data(), text.size());
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

const wchar_t* orEmpty(const wchar_t* s) {
  return s ? s : L"";
}

}  // namespace

void dbgCrash(const char* format, int line, const wchar_t* path) {
  AString text;
  // Any failure here must not turn a report into a second fault; the report then is the raw
  // format.
  try {
    const AString wideFormat(format ? format : "");
    text.format_impl(wideFormat.astr(), line, orEmpty(path));
  } catch (...) {
    text = AString(format ? format : "");
  }
  DebugState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.capturing) {
    s.captured.push_back(DbgReport{DbgReport::kCrash, line, orEmpty(path), text.astr()});
  } else {
    print(std::wstring(text.astr(), size_t(text.length())));
  }
}

void dbgWarn(int line, const wchar_t* path, const wchar_t* message, const wchar_t* text1,
             const wchar_t* text2, int severity, const wchar_t* suppressionKey, int number, bool flag,
             const wchar_t* text3) {
  DebugState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // A keyed warning is reported the first time its key is seen in the process; without a key,
  // or with the key that is never suppressed, every time.
  if (suppressionKey && std::wcscmp(suppressionKey, kDontSuppress) != 0 &&
      !s.reportedKeys.insert(suppressionKey).second)
    return;
  if (s.capturing) {
    s.captured.push_back(DbgReport{DbgReport::kWarn, line, orEmpty(path), orEmpty(message)});
    return;
  }
  std::wstring text = L"Warning: ";
  text += orEmpty(message);
  for (const wchar_t* extra : {text1, text2, text3})
    if (extra && *extra) text += L" <" + std::wstring(extra) + L">";
  text += L" (line " + std::to_wstring(line) + L" of " + orEmpty(path) + L", severity " +
          std::to_wstring(severity) + L", " + std::to_wstring(number) + (flag ? L", set)\n" : L")\n");
  print(text);
}

const wchar_t* getDbgWarnDontSuppress() {
  return kDontSuppress;
}

DbgCapture::DbgCapture() {
  DebugState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.capturing) throw std::logic_error("DbgCapture is not nestable");
  s.capturing = true;
}

DbgCapture::~DbgCapture() {
  DebugState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.captured.clear();
  s.capturing = false;
}

std::vector<DbgReport> DbgCapture::reports() const {
  DebugState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.captured;
}
