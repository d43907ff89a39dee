/*
 * Checks the small objects that describe where a proxy error arose: a function identity of file,
 * line and function, and a parameter descriptor that adds an argument name and a null option. Both
 * must return what they were built with, and a table of cases pins the descriptor's text,
 * including the forms it takes when parts are absent.
 */
#include <foundation/FunctionIdProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include <gtest/gtest.h>

#include <string>

#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy;
using clr::Ref;
using clr::String;

using testkit::utf8;

TEST(FunctionIdProxy, NarrowAndUtf16TextsGiveTheSameIdentity) {
  auto narrow = FunctionIdProxy::Create("gensrc\\APILevelProxy", 42,
                                        "Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get");
  auto wide = FunctionIdProxy::Create(u"gensrc\\APILevelProxy", 42,
                                      u"Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get");
  for (const auto& id : {narrow, wide}) {
    EXPECT_EQ(utf8(id->get_File()), "gensrc\\APILevelProxy");
    EXPECT_EQ(id->get_Line(), 42);
    EXPECT_EQ(utf8(id->get_Function()), "Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get");
  }
  // UTF-16 units are copied as they are, lone surrogates included; narrow text is decoded.
  const char16_t lone[] = {u'a', char16_t(0xD800), u'b', 0};
  // The view is given a length of 3, leaving out the terminator, so the unpaired surrogate in the
  // middle is compared unit by unit.
  EXPECT_EQ(FunctionIdProxy::Create(lone, 1, u"f")->get_File()->view(), std::u16string_view(lone, 3));
  // The two UTF-8 bytes C3 A9 must become the single unit U+00E9, not two characters.
  EXPECT_EQ(FunctionIdProxy::Create("\xC3\xA9", 1, "f")->get_File()->view(), u"\u00e9");
}

TEST(FunctionIdProxy, ConstructorKeepsNullTexts) {
  // The constructor takes null texts and a negative line as they are, without substituting empty
  // strings or rejecting them.
  auto id = clr::gcnew<FunctionIdProxy>(nullptr, -1, nullptr);
  EXPECT_EQ(id->get_File(), nullptr);
  EXPECT_EQ(id->get_Function(), nullptr);
  EXPECT_EQ(id->get_Line(), -1);
}

TEST(ManagedProxyToNativeParameter, GettersReturnTheConstructorValues) {
  auto id = FunctionIdProxy::Create("f", 1, "g");
  // Includes numbers other than the two enumerators checked below, since the option must come back
  // unchanged whatever its value.
  for (int32_t option : {0, 1, 2, -7}) {
    auto d = clr::gcnew<ManagedProxyToNativeParameter>(id, clr::str("pLeader"),
                                                       static_cast<ManagedProxyToNativeOption>(option));
    EXPECT_EQ(utf8(d->get_ArgName()), "pLeader");
    EXPECT_EQ(static_cast<int32_t>(d->get_Option()), option);
    EXPECT_EQ(d->get_FunctionId(), id);
  }
  // Pins the numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int32_t>(ManagedProxyToNativeOption::NullNotAllowed), 0);
  EXPECT_EQ(static_cast<int32_t>(ManagedProxyToNativeOption::NullAllowed), 1);
}

// A null text means the part is absent. When withId is false there is no identity at all, which
// differs from an identity whose texts are both null.
struct TextCase {
  const char* name;
  bool withId;
  const char16_t* file;
  const char16_t* function;
  const char16_t* argName;
  const char16_t* expected;
};

const TextCase kTextCases[] = {
    {"Full", true, u"gensrc\\APILevelProxy", u"Quandrel::Zarpo::Proxy::DB::LevelProxy::Create", u"view",
     u"Argument 'view' of Quandrel::Zarpo::Proxy::DB::LevelProxy::Create (gensrc\\APILevelProxy, line 12)"},
    {"NoArgName", true, u"u", u"F", nullptr, u"Argument of F (u, line 12)"},
    {"NoIdentity", false, nullptr, nullptr, u"elemId", u"Argument 'elemId'"},
    {"IdentityWithoutTexts", true, nullptr, nullptr, u"x", u"Argument 'x' (line 12)"},
    {"NonAsciiName", true, u"u", u"F", u"\u00e9l\U0001F600",
     u"Argument '\u00e9l\U0001F600' of F (u, line 12)"},
};

class DescriptorText : public testing::TestWithParam<TextCase> {};

TEST_P(DescriptorText, NamesTheArgumentAndItsMember) {
  const TextCase& c = GetParam();
  // Maps a null pointer to a null handle, not to an empty string, so the descriptor really sees a
  // missing text.
  auto text = [](const char16_t* s) { return s ? String::New(s) : Ref<String>(); };
  // Stays null for rows without an identity.
  Ref<FunctionIdProxy> id;
  if (c.withId) id = clr::gcnew<FunctionIdProxy>(text(c.file), 12, text(c.function));
  auto d = clr::gcnew<ManagedProxyToNativeParameter>(id, text(c.argName),
                                                     ManagedProxyToNativeOption::NullNotAllowed);
  EXPECT_EQ(d->ToString()->view(), std::u16string_view(c.expected));
}

// Each row runs as its own test, named after the row, such as
// Texts/DescriptorText.NamesTheArgumentAndItsMember/NoArgName.
INSTANTIATE_TEST_SUITE_P(Texts, DescriptorText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
