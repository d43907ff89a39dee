#pragma once
// A run of formatted text that reads the same throughout: native calls return a note's text as
// an array of these, which the caller only reads.

#include <basekit/AString.h>

#include <corebrixdb/LiveCount.h>

#include <utility>

class UniformTextFragment {
  COREBRIX_LIVE_COUNT(UniformTextFragment)
 public:
  UniformTextFragment() = default;
  UniformTextFragment(AString text, bool bold, bool italic)
      : m_text(std::move(text)), m_bold(bold), m_italic(italic) {}

  const AString& getText() const noexcept { return m_text; }
  bool isBold() const noexcept { return m_bold; }
  bool isItalic() const noexcept { return m_italic; }

 private:
  AString m_text;
  bool m_bold = false;
  bool m_italic = false;
};
