#pragma once
// Compile-time identities of proxy members: the qualified names that failures carry
// ("Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get") and the short names that a null
// receiver reports ("Level"), built from the class's and the member's names so that no member
// spells its class again.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace corebrix {

// A string literal usable as a template argument.
template <size_t N>
struct FixedString {
  char chars[N]{};
  constexpr FixedString(const char (&s)[N]) noexcept { std::copy_n(s, N, chars); }
  constexpr FixedString() noexcept = default;
  constexpr std::string_view view() const noexcept { return {chars, N - 1}; }
  static constexpr size_t size = N - 1;
};

template <FixedString... Parts>
struct Join {
 private:
  static constexpr auto make() noexcept {
    FixedString<(Parts.size + ... + 0) + 1> out;
    size_t i = 0;
    ((std::copy_n(Parts.chars, Parts.size, out.chars + i), i += Parts.size), ...);
    out.chars[i] = '\0';
    return out;
  }

 public:
  static constexpr auto value = make();
};

// "Quandrel::Zarpo::Proxy::DB::LevelProxy" -> "Level"; a class whose name does not end in
// "Proxy" keeps its whole name.
constexpr std::string_view shortNameOf(std::string_view qualifiedClass) noexcept {
  size_t colon = qualifiedClass.rfind("::");
  std::string_view name = colon == std::string_view::npos ? qualifiedClass : qualifiedClass.substr(colon + 2);
  constexpr std::string_view suffix = "Proxy";
  if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
    name.remove_suffix(suffix.size());
  return name;
}

// One member of a proxy class: Class is the qualified class name, Member the member as failures
// name it ("Create", "Elevation::get", "LevelProxy" for a constructor).
template <FixedString Class, FixedString Member>
struct MemberId {
  static constexpr std::string_view function = Join<Class, "::", Member>::value.view();
  static constexpr std::string_view shortName = shortNameOf(Class.view());
};

// A construction function of a generated unit, named inside the unnamed namespace.
template <FixedString Name>
struct ConstructionId {
  static constexpr std::string_view function = Join<"`anonymous-namespace'::", Name>::value.view();
  static constexpr std::string_view shortName = {};
};

}  // namespace corebrix
