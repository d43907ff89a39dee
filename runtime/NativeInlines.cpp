/*
 * Turns managed strings and narrow format strings into native wide strings, and throws the
 * class-mismatch failure.
 */
#include "runtime/NativeInlines.h"

#include <clr/Utf.h>

#include <string>
#include <string_view>

namespace corebrix {

void native_detail::raiseClassMismatch(const ARuntimeClass* expected) {
  throw NativeClassMismatch{expected->getClassPersistentName()};
}

AString toAString(const clr::Ref<clr::String>& s) {
  AString out;
  // Null and empty input both give a default AString, so callers can't tell them apart.
  if (!s) return out;
  // The native side sees a NUL-terminated string, so an embedded NUL ends it.
  std::u16string_view units = s->view();
  // Without a NUL, find gives npos and substr keeps everything; "AB\0C" becomes "AB".
  units = units.substr(0, units.find(u'\0'));
  if (units.empty()) return out;
  const std::wstring wide = clr::utf::Utf16ToWide(units);
  out = wide.c_str();
  return out;
}

AString formatAString(const char* narrowFormat, const wchar_t* s1, const wchar_t* s2, const wchar_t* s3,
                      const wchar_t* s4) {
  AString out;
  const AString wideFormat(narrowFormat);
  out.format_impl(wideFormat.astr(), s1, s2, s3, s4);
  return out;
}

}  // namespace corebrix
