/*
 * Checks casts between native classes by their runtime class records, and the making of AString
 * from managed or wide text. The cast tests share a small tree, a base with one derived class
 * beside an unrelated class and one without a record, and expect either the same address or null.
 * The string tests compare text through wide() and read the live block count before and after an
 * inner scope, so a lost character and a leaked block both show.
 */
#include "runtime/NativeInlines.h"

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <clr/String.h>
#include <mfc/AfxStr.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace inlinetest {

class Curve : public AObject {
  A_DECLARE_RUNTIME_CLASS(Curve)
};
class Arc : public Curve {
  A_DECLARE_RUNTIME_CLASS(Arc)
};
class Plane : public AObject {
  A_DECLARE_RUNTIME_CLASS(Plane)
};
// Built outside the declare/define scheme and left with no record.
class Classless : public AObject {
 public:
  Classless() { setRuntimeClass(nullptr); }
};

A_DEFINE_RUNTIME_CLASS(Curve, AObject);
A_DEFINE_RUNTIME_CLASS(Arc, Curve);
A_DEFINE_RUNTIME_CLASS(Plane, AObject);

}  // namespace inlinetest

namespace {

using corebrix::downcast;
using corebrix::runtimeClass;
using inlinetest::Arc;
using inlinetest::Curve;
using inlinetest::Plane;

// A non-constant target never takes a constant object.
template <class To, class From>
concept Downcastable = requires(From p) {
  // False only when downcast's own declaration turns the pair down; an error inside its body would
  // stop the build instead.
  downcast<To>(p);
};
// Const may be added or kept but not dropped, and a cast up the tree, Arc to Curve, is accepted
// too.
static_assert(Downcastable<const Curve*, const AObject*>);
static_assert(Downcastable<const Curve*, AObject*>);
static_assert(Downcastable<Curve*, Arc*>);
static_assert(!Downcastable<Curve*, const AObject*>);

TEST(Downcast, NullStaysNullWithoutAskingTheObject) {
  // isKindOf reads the object: asked through null it would crash, or fail UBSan's null check.
  EXPECT_EQ(downcast<Curve*>(static_cast<AObject*>(nullptr)), nullptr);
  EXPECT_EQ(downcast<const Curve*>(static_cast<const AObject*>(nullptr)), nullptr);
  EXPECT_EQ(downcast<const Curve*>(static_cast<AObject*>(nullptr)), nullptr);
}

TEST(Downcast, KindsOfTheTargetKeepTheirAddress) {
  Arc arc;
  Curve curve;
  AObject* asObject = &arc;
  Curve* asCurve = downcast<Curve*>(asObject);
  // Compared as void*, because comparing with &arc directly would first convert it to Curve* and
  // could hide a shifted address.
  EXPECT_EQ(static_cast<void*>(asCurve), static_cast<void*>(&arc));
  EXPECT_EQ(downcast<Arc*>(asObject), &arc);
  EXPECT_EQ(downcast<Curve*>(static_cast<AObject*>(&curve)), &curve);
  EXPECT_EQ(downcast<AObject*>(asObject), asObject);

  const AObject* constObject = &arc;
  EXPECT_EQ(downcast<const Curve*>(constObject), static_cast<const Curve*>(&arc));
  EXPECT_EQ(downcast<const Arc*>(asObject), &arc);
}

TEST(Downcast, OtherClassesGiveNull) {
  Curve curve;
  Plane plane;
  inlinetest::Classless classless;
  EXPECT_EQ(downcast<Arc*>(static_cast<AObject*>(&curve)), nullptr)
      << "a base is not a kind of its derived class";
  EXPECT_EQ(downcast<Curve*>(static_cast<AObject*>(&plane)), nullptr);
  EXPECT_EQ(downcast<const Plane*>(static_cast<const AObject*>(&curve)), nullptr);
  // Even the root class is refused: with a null record the object is a kind of nothing, although
  // its static type already matches.
  EXPECT_EQ(downcast<AObject*>(static_cast<AObject*>(&classless)), nullptr);
}

TEST(Downcast, RuntimeClassIsTheClassRecord) {
  EXPECT_EQ(runtimeClass<Arc>(), Arc::s_GetARunTimeClass());
  // Pointer equality: the base link must lead to the very record that runtimeClass returns for
  // Curve.
  EXPECT_EQ(runtimeClass<Arc>()->getBaseClass(), runtimeClass<Curve>());
  EXPECT_STREQ(runtimeClass<Plane>()->getClassPersistentName(), "Plane");
}

// ---- AString from managed data ----

std::wstring wide(const AString& s) {
  // The explicit length keeps a NUL inside the text visible, where a pointer alone would end the
  // copy there.
  return std::wstring(s.astr(), size_t(s.length()));
}

TEST(ToAString, EndsBeforeTheFirstNul) {
  // The count of 5 is needed, since the literal would otherwise stop at its NUL; of a, b, NUL, c,
  // d the result keeps two.
  const std::u16string units(u"ab\0cd", 5);
  const AString s = corebrix::toAString(clr::String::New(units));
  EXPECT_EQ(s.length(), 2);
  EXPECT_EQ(wide(s), L"ab");
  EXPECT_TRUE(corebrix::toAString(clr::String::New(std::u16string(u"\0x", 2))).empty());
}

TEST(ToAString, NullAndEmptyGiveTheEmptyString) {
  const int64_t blocks = AfxLiveStringBlocks();
  {
    const AString fromNull = corebrix::toAString(nullptr);
    const AString fromEmpty = corebrix::toAString(clr::String::Empty());
    EXPECT_TRUE(fromNull.empty());
    EXPECT_TRUE(fromEmpty.empty());
    EXPECT_EQ(fromNull, AString());
    // The empty string is the manager's shared block: nothing is allocated for it.
    EXPECT_EQ(AfxLiveStringBlocks(), blocks);
  }
  EXPECT_EQ(AfxLiveStringBlocks(), blocks);
}

struct RoundTrip {
  const char* name;
  std::u16string units;
  std::wstring expected;
};
// Found by GoogleTest through the argument's namespace, so a failure prints the case name instead
// of raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

class ToAStringRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ToAStringRoundTrip, CodePointsSurviveBothWays) {
  const RoundTrip& c = GetParam();
  const int64_t blocks = AfxLiveStringBlocks();
  {
    const auto managed = clr::String::New(c.units);
    const AString s = corebrix::toAString(managed);
    EXPECT_EQ(wide(s), c.expected);
    // FromWide gets no length and reads up to the terminator, so a case must not contain a NUL.
    EXPECT_EQ(clr::String::FromWide(s.astr())->view(), managed->view());
  }
  // Read after the scope closes, when s has been destroyed.
  EXPECT_EQ(AfxLiveStringBlocks(), blocks) << "the AString's block was not returned";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToAStringRoundTrip,
    ::testing::Values(RoundTrip{"Ascii", u"Level 1", L"Level 1"},
                      RoundTrip{"Bmp", u"\u00c9tage \u4e2d", L"\u00c9tage \u4e2d"},
                      RoundTrip{"SurrogatePair", u"G clef \U0001D11E", L"G clef \U0001D11E"},
                      RoundTrip{"PairsBackToBack", u"\U0001F600\U00010000\U0010FFFF",
                                L"\U0001F600\U00010000\U0010FFFF"},
                      RoundTrip{"LoneSurrogate", std::u16string{u'a', char16_t(0xD83D), u'b'},
                                std::wstring{L'a', wchar_t(0xD83D), L'b'}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatAString, NarrowFormatTakesFourWideStrings) {
  // Standard printf reads %s in a narrow format as char text; here each one takes a wchar_t
  // string, in order, and characters outside ASCII must survive.
  const AString line =
      corebrix::formatAString("Exception caught from managed method %s::%s <%s> <%s>", L"Acme.Fields.Server",
                              L"GetValue", L"The value \u00e9 is \U0001F600", L"Acme.Fields");
  EXPECT_EQ(
      wide(line),
      L"Exception caught from managed method Acme.Fields.Server::GetValue <The value \u00e9 is \U0001F600> "
      L"<Acme.Fields>");
}

}  // namespace
