#pragma once
// Debug reporting of the base library: failed assertions and debug warnings. Both return to
// their caller, which goes on. Reports go to stderr unless a DbgCapture is active.

#include <string>
#include <vector>

// Reports "Assertion failed: line %d of %s" and a line feed, formatted from `format`.
void dbgCrash(const char* format, int line, const wchar_t* path);

void dbgWarn(int line, const wchar_t* path, const wchar_t* message, const wchar_t* text1, const wchar_t* text2,
             int severity, const wchar_t* suppressionKey, int number, bool flag, const wchar_t* text3);

// The key of a warning that is never suppressed.
const wchar_t* getDbgWarnDontSuppress();

struct DbgReport {
  enum Kind { kCrash, kWarn } kind;
  int line;
  std::wstring path;
  std::wstring text;  // the formatted assertion line, or the warning's message
};

// While one is alive (on any thread), reports are recorded instead of printed. Not nestable.
class DbgCapture {
 public:
  DbgCapture();
  ~DbgCapture();
  DbgCapture(const DbgCapture&) = delete;
  DbgCapture& operator=(const DbgCapture&) = delete;
  std::vector<DbgReport> reports() const;
};
