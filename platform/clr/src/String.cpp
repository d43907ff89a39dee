/*
 * Creates string objects from UTF-8, wide or UTF-16 text and converts them back on request,
 * leaving the transcoding to the utf functions. Indexing, equality and hashing work on the stored
 * UTF-16 code units, so a character outside the basic plane takes two positions and no Unicode
 * normalization takes place.
 */
#include <clr/Exception.h>
#include <clr/String.h>
#include <clr/Utf.h>

#include <ostream>

namespace clr {

Ref<String> String::New(std::u16string_view units) {
  return gcnew<String>(std::u16string(units));
}

Ref<String> String::FromUtf8(std::string_view utf8) {
  return gcnew<String>(utf::Utf8ToUtf16(utf8));
}

Ref<String> String::FromWide(std::wstring_view wide) {
  return gcnew<String>(utf::WideToUtf16(wide));
}

const Ref<String>& String::Empty() {
  // Never destroyed: static destructors and the finalizer thread may still ask for it at exit.
  static const Ref<String>* empty = new Ref<String>(gcnew<String>(std::u16string()));
  return *empty;
}

char16_t String::get_Chars(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_units.size()) {
    throw ArgumentOutOfRangeException(String::FromUtf8("index"));
  }
  return m_units[static_cast<size_t>(index)];
}

std::string String::ToUtf8() const {
  return utf::Utf16ToUtf8(m_units);
}

std::wstring String::ToWide() const {
  return utf::Utf16ToWide(m_units);
}

bool String::Equals(const Ref<Object>& other) const {
  // The cast yields null for a null reference and for an object that is not a String, so both
  // compare unequal.
  const auto* s = dynamic_cast<const String*>(other.get());
  return s && s->m_units == m_units;
}

int32_t String::GetHashCode() const {
  // FNV-1a over the code units: equal strings hash alike, in every run.
  uint32_t h = 2166136261u;
  for (char16_t u : m_units) {
    // Low byte first, then high byte, by arithmetic, so the hash does not depend on the machine's
    // byte order.
    h = (h ^ (u & 0xFFu)) * 16777619u;
    h = (h ^ (u >> 8)) * 16777619u;
  }
  return static_cast<int32_t>(h);
}

bool String::Equals(const Ref<String>& a, const Ref<String>& b) noexcept {
  // Also makes two null references equal; past the next line both are non-null.
  if (a.get() == b.get()) return true;
  if (!a || !b) return false;
  return a->m_units == b->m_units;
}

std::ostream& operator<<(std::ostream& os, const Ref<String>& s) {
  if (!s) return os << "(null)";
  return os << s->ToUtf8();
}

}  // namespace clr
