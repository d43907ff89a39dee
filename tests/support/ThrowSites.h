#pragma once
// Throw sites read back from the source tree, so a test can ask whether a failure's identity
// names the line that throws. The test target defines COREBRIX_SOURCE_DIR.

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace throwsites {

// Line `line` of a unit of the project, or empty.
inline std::string sourceLine(const std::string& file, int32_t line) {
  std::ifstream in(std::string(COREBRIX_SOURCE_DIR) + "/" + file);
  std::string text;
  for (int32_t i = 0; i < line && std::getline(in, text); ++i) {
  }
  return in ? text : std::string();
}

// The number of the one line of file that contains text: 0 when none does, -1 when several do.
inline int32_t lineOf(const std::string& file, std::string_view text) {
  std::ifstream in(std::string(COREBRIX_SOURCE_DIR) + "/" + file);
  std::string line;
  int32_t found = 0;
  for (int32_t n = 1; std::getline(in, line); ++n) {
    if (line.find(text) == std::string::npos) continue;
    if (found != 0) return -1;
    found = n;
  }
  return found;
}

// A leaf converter's throw site for a rejected null, in its own header.
inline int32_t nullThrowLine(const std::string& header) {
  return lineOf(header, "throw corebrix::nullRejected(");
}

}  // namespace throwsites
