#pragma once
// The identity of a failing member: the source unit, the line of the throw site and the
// member's qualified name ("Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get"). Built only
// on failure paths, one per throw.

#include <clr/String.h>

#include <cstdint>
#include <string_view>

namespace Quandrel::Zarpo::Proxy {

class FunctionIdProxy : public clr::Object {
 public:
  // A text of an identity as a throw site has it at compile time: narrow (UTF-8, as __FILE__ and
  // __builtin_FILE() give it) or UTF-16, whose units are copied unchanged. A null pointer reads as
  // empty.
  class Text {
   public:
    Text(const char* utf8) noexcept : Text(utf8 ? std::string_view(utf8) : std::string_view()) {}
    Text(std::string_view utf8) noexcept : m_utf8(utf8), m_wide(false) {}
    Text(const char16_t* units) noexcept : Text(units ? std::u16string_view(units) : std::u16string_view()) {}
    Text(std::u16string_view units) noexcept : m_units(units), m_wide(true) {}

    clr::Ref<clr::String> toString() const;

   private:
    std::string_view m_utf8;
    std::u16string_view m_units;
    bool m_wide;
  };

  FunctionIdProxy(clr::Ref<clr::String> file, int32_t line, clr::Ref<clr::String> function);

  // For throw sites: FunctionIdProxy::Create(__FILE__, __LINE__,
  // u"Quandrel::Zarpo::Proxy::DB::LevelProxy::Create").
  static clr::Ref<FunctionIdProxy> Create(Text file, int32_t line, Text function);

  const clr::Ref<clr::String>& get_File() const noexcept { return m_file; }
  int32_t get_Line() const noexcept { return m_line; }
  const clr::Ref<clr::String>& get_Function() const noexcept { return m_function; }

 private:
  clr::Ref<clr::String> m_file;
  int32_t m_line;
  clr::Ref<clr::String> m_function;
};

}  // namespace Quandrel::Zarpo::Proxy
