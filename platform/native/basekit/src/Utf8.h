#pragma once
// UTF-8 to and from the platform's UTF-32 wchar_t, for narrow text entering and leaving the
// base library. Malformed input becomes U+FFFD, one per maximal subpart, as the managed
// runtime's strings decode it.

#include <cstddef>
#include <string>

namespace basekit_detail {

std::wstring decodeUtf8(const char* text, size_t length);
std::string encodeUtf8(const wchar_t* text, size_t length);

}  // namespace basekit_detail
