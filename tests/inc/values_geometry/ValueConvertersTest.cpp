// The value converters: the value rule, times, GUIDs and the GUID-based ids, host-or-link ids.

#include "Source/APIAColorProxyTypeConverter.h"
#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIATimeProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "Source/APIScheduleFieldIdProxyTypeConverter.h"
#include "Source/APIUVProxyTypeConverter.h"
#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIExternalDataManagerCommandIdProxyTypeConverter.h"
#include "inc/APIExternalResourceTypeProxyTypeConverter.h"
#include "inc/APIExternalServiceIdProxyTypeConverter.h"
#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "inc/APIHostOrLinkElementIdProxyTypeConverter.h"

#include "ConverterTestSupport.h"

#include <uuid/uuid.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include "support/ThrowSites.h"

namespace {

using namespace convtest;
using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy;

// ---- The null rule of the value converters ---------------------------------------------------

// What a null does under one descriptor: rejected, or the caller's value left as it was, or (the
// GUID-based ids without a descriptor) an internal error.
enum class Outcome { Rejected, Untouched, Internal };

// One row of the null tables. The converter, proxy and native types are hidden behind convertNull,
// so rows for unrelated types fit in one array and share one test body.
struct NullCase {
  const char* converter;
  // Used twice: as the directory in which the throw line is looked up, and as the folder expected
  // in the identity of the exception.
  const char* folder;
  int line;  // the throw site of a rejected null
  // Converts a null into a variable holding a non-default value; true when it still holds it.
  std::function<bool(const ArgDescriptor*)> convertNull;
};

// GoogleTest prints a parameter through this operator. Without it a failing row would appear as a
// dump of raw bytes.
std::ostream& operator<<(std::ostream& os, const NullCase& c) {
  return os << c.converter;
}

// Conv and M must be spelled out by the caller because no argument mentions them; N is deduced
// from keep. Choose a keep that differs from a default or zero value, or a converter that resets
// its target on null would go unnoticed.
template <class Conv, class M, class N>
NullCase nullCase(const char* folder, N keep) {
  const std::string header = std::string(folder) + "/" + std::string(Conv::kName) + ".h";
  // The name is kept as a bare pointer, so kName has to be null-terminated and outlive the row.
  // The lambda copies keep, which lets the row be used after this function has returned.
  return {Conv::kName.data(), folder, throwsites::nullThrowLine(header), [keep](const ArgDescriptor* d) {
            // Each call starts from a fresh copy, so the calls a test makes under different
            // descriptors cannot influence each other.
            N out = keep;
            InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(), &out, d);
            return out == keep;
          }};
}

// These converters treat a missing descriptor like one that allows null. The table is filled
// during static initialisation, so the throw line lookups run before main.
const NullCase kValueNulls[] = {
    nullCase<APIAColorProxyTypeConverter, ColorProxy>("Source", AColor(0x123456)),
    nullCase<APIAStringProxyTypeConverter, clr::String>("Source", AString(L"kept")),
    nullCase<APIElementIdProxyTypeConverter, ElementIdProxy>("Source", ElementId(77)),
    nullCase<APIScheduleFieldIdProxyTypeConverter, ScheduleFieldIdProxy>("Source", ScheduleFieldId(5)),
    nullCase<APIUVProxyTypeConverter, UVProxy>("Source", UV(1, 2)),
    nullCase<APIXYZProxyTypeConverter, XYZProxy>("Source", XYZ(1, 2, 3)),
};
// Kept apart from the table above because a null without a descriptor throws here. The GUID's
// fields are all different and nonzero, so overwriting any of them with zero changes the
// comparison.
const NullCase kIdNulls[] = {
    nullCase<APIExternalDataManagerCommandIdProxyTypeConverter, ExternalDataManagerCommandIdProxy>(
        "inc", ExternalDataManagerCommandId(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}})),
    nullCase<APIExternalServiceIdProxyTypeConverter, ExternalServiceIdProxy>(
        "inc", ExternalServiceId(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}})),
};

// The two fixtures add nothing to the base class. They exist as separate types so that each table
// gets its own test body although both use NullCase.
class ValueNullRule : public ::testing::TestWithParam<NullCase> {};
class IdNullRule : public ::testing::TestWithParam<NullCase> {};

TEST_P(ValueNullRule, RejectsUnderOptionZeroAndLeavesTheCallersValueOtherwise) {
  const NullCase& c = GetParam();
  expectRejectedNull([&] { EXPECT_TRUE(c.convertNull(&kRejectNull)) << "written before the check"; },
                     c.converter, c.folder, c.line);
  // Both calls must return normally; an exception escaping from either would fail the test.
  EXPECT_TRUE(c.convertNull(&kAllowNull));
  EXPECT_TRUE(c.convertNull(nullptr));
}
// No name generator is given, so the runs are numbered by table position, with the colour
// converter as 0. The streamed converter name tells them apart.
INSTANTIATE_TEST_SUITE_P(Converters, ValueNullRule, ::testing::ValuesIn(kValueNulls));

TEST_P(IdNullRule, RejectsUnderOptionZeroLeavesUnderOptionOneAndFailsInternallyWithoutDescriptor) {
  const NullCase& c = GetParam();
  expectRejectedNull([&] { c.convertNull(&kRejectNull); }, c.converter, c.folder, c.line);
  EXPECT_TRUE(c.convertNull(&kAllowNull));
  try {
    c.convertNull(nullptr);
    // Reached when nothing was thrown. An exception of another type passes the catch below and is
    // reported by GoogleTest as a failure of its own.
    ADD_FAILURE() << "expected InternalExceptionProxy";
  } catch (const InternalExceptionProxy& e) {
    expectIdentity(e, c.converter, c.folder, 0);
    // Both failures carry the same converter and folder, so the line is what distinguishes an
    // internal error from a rejected null.
    EXPECT_NE(e.get_FunctionId()->get_Line(), c.line) << "the internal error has its own throw line";
  }
}
INSTANTIATE_TEST_SUITE_P(Converters, IdNullRule, ::testing::ValuesIn(kIdNulls));

// ---- Values that are not null -----------------------------------------------------------------

TEST(ValueConverters, WriteTheProxysValueAndMakeNewProxiesOfNativeValues) {
  // The strictest descriptor is used for every managed-to-native call here, which shows that it
  // does not get in the way of values that are present.
  const ArgDescriptor* d = &kRejectNull;

  AColor color;
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<ColorProxy>(AColor(1, 2, 3)), &color, d);
  EXPECT_EQ(color, AColor(1, 2, 3));
  clr::Ref<ColorProxy> colorProxy;
  InternalAPITypeConverter::NativeToManaged(AColor(0xABCDEF), colorProxy);
  // A fatal assertion, because the next statement dereferences the proxy.
  ASSERT_TRUE(colorProxy);
  EXPECT_EQ(colorProxy->getAColor(), AColor(0xABCDEF));

  ElementId id;
  // 2^40 does not fit in 32 bits: a converter that narrowed the id would yield 0. The int64_t
  // operand is needed because shifting a 32-bit int by 40 is undefined.
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<ElementIdProxy>(int64_t{1} << 40), &id, d);
  EXPECT_EQ(id.asInt64(), int64_t{1} << 40);
  clr::Ref<ElementIdProxy> idProxy;
  // Calls the leaf converter directly instead of going through the framework. The negative id
  // shows that the sign survives.
  APIElementIdProxyTypeConverter::NativeToManaged(ElementId(-5), idProxy);
  EXPECT_EQ(ElementIdProxy::get_Value(idProxy), -5);

  ScheduleFieldId field;
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<ScheduleFieldIdProxy>(9), &field, d);
  EXPECT_EQ(field.id(), 9);
  // Through the framework and through the leaf: both from the integer.
  clr::Ref<ScheduleFieldIdProxy> fieldProxy, leafFieldProxy;
  InternalAPITypeConverter::NativeToManaged(ScheduleFieldId(12), fieldProxy);
  APIScheduleFieldIdProxyTypeConverter::NativeToManaged(ScheduleFieldId(13), leafFieldProxy);
  EXPECT_EQ(ScheduleFieldIdProxy::get_IntegerValue(fieldProxy), 12);
  EXPECT_EQ(ScheduleFieldIdProxy::get_IntegerValue(leafFieldProxy), 13);

  UV uv;
  // Both numbers are exact in binary, so rounding plays no part, and they differ, so swapped
  // coordinates would be noticed.
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<UVProxy>(0.5, -2.0), &uv, d);
  EXPECT_EQ(uv, UV(0.5, -2.0));

  XYZ point;
  // 1e300 is far beyond the range of float, so a detour through single precision would not give
  // the same point.
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<XYZProxy>(1.0, -0.0, 1e300), &point, d);
  EXPECT_EQ(point, XYZ(1.0, -0.0, 1e300));
  clr::Ref<XYZProxy> pointProxy;
  const XYZ source(4, 5, 6);
  InternalAPITypeConverter::NativeToManaged(source, pointProxy);
  EXPECT_EQ(XYZProxy::get_Z(pointProxy), 6);
}

TEST(StringConverter, EmptyIsNotNullAndAnEmbeddedNulEndsTheNativeString) {
  // The cast gives all three list elements one pointer type; a bare nullptr would leave the loop
  // without a deducible element type.
  for (const ArgDescriptor* d : {&kRejectNull, &kAllowNull, static_cast<const ArgDescriptor*>(nullptr)}) {
    // The old text makes the check meaningful: a converter that mistook empty for null would throw
    // under kRejectNull and leave "before" in place under kAllowNull.
    AString out(L"before");
    InternalAPITypeConverter::ManagedToNative(clr::str(""), &out, d);
    EXPECT_TRUE(out.empty());
  }
  AString out;
  // The length of 5 is passed explicitly because a view built from the pointer alone would already
  // stop at the NUL, and the managed string would never contain "cd".
  APIAStringProxyTypeConverter::ManagedToNative(clr::String::New(std::u16string_view(u"ab\0cd", 5)), &out,
                                                &kRejectNull);
  EXPECT_EQ(std::wstring(out.astr()), L"ab");
  // A character outside the basic plane arrives as one wide character.
  APIAStringProxyTypeConverter::ManagedToNative(clr::str("x\xF0\x9F\x98\x80"), &out, &kRejectNull);
  // The UTF-8 bytes F0 9F 98 80 decode to U+1F600, which takes two UTF-16 units but one wide
  // character here. The expected string therefore has length 2, which relies on a 32-bit wchar_t.
  EXPECT_EQ(std::wstring(out.astr()), std::wstring(L"x") + wchar_t(0x1F600));
}

TEST(StringConverter, ThreeNativeFormsComeBackAsNewStrings) {
  const AString text(L"Level 1");
  // The two results expected to be null start out holding strings. In this direction a missing
  // native string must clear the target, not leave it as it was.
  clr::Ref<clr::String> byValue, byPointer, nullPointer = clr::str("stale"), fromOwner,
                                            fromEmpty = clr::str("x");
  APIAStringProxyTypeConverter::NativeToManaged(text, byValue);
  APIAStringProxyTypeConverter::NativeToManaged(&text, byPointer);
  APIAStringProxyTypeConverter::NativeToManaged(static_cast<const AString*>(nullptr), nullPointer);
  Owner<AString> owner(new AString(L"owned"));
  // The cast to a const reference lends the owner to the converter rather than handing it over;
  // the later check on owner confirms that it still holds its string.
  APIAStringProxyTypeConverter::NativeToManaged(static_cast<const Owner<AString>&>(owner), fromOwner);
  // An owner without a string becomes a null reference, not an empty managed string.
  APIAStringProxyTypeConverter::NativeToManaged(Owner<AString>(), fromEmpty);
  EXPECT_EQ(byValue->ToUtf8(), "Level 1");
  EXPECT_EQ(byPointer->ToUtf8(), "Level 1");
  // Compares addresses, not text: each conversion must create its own string object even when the
  // native text is the same.
  EXPECT_NE(byValue.get(), byPointer.get());
  EXPECT_FALSE(nullPointer);
  EXPECT_EQ(fromOwner->ToUtf8(), "owned");
  EXPECT_TRUE(owner) << "the owner keeps its string";
  EXPECT_FALSE(fromEmpty);
}

// ---- Times ---------------------------------------------------------------------------------------

constexpr const char* kUnspecified =
    "Zarpo does not accept input DateTime objects if they are of kind DateTypeKind.Unspecified";
// Compared as a whole with the exception's message, so any change of wording in the converter has
// to be repeated here.
constexpr const char* kBefore1970 = "Zarpo does not accept input DateTime objects before January 1, 1970 Utc";

// A row sets either seconds or message. expectTime looks at seconds first and does not read
// message when it is present.
struct TimeCase {
  const char* name;
  clr::DateTime value;
  std::optional<int64_t> seconds;  // else the failure
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const TimeCase& c) {
  return os << c.name;
}

// Converts under every kind of descriptor: it is never read, and a failure names "dateTime".
void expectTime(const clr::DateTime& value, std::optional<int64_t> seconds, const char* message) {
  // The argument is deliberately called "day" here: if the converter took the name from the
  // descriptor, the check for "dateTime" below would fail.
  const ArgDescriptor day("Quandrel::Zarpo::Proxy::DB::TestProxy::Member", "gensrc/test/Unit.cpp", 44, "day",
                          ManagedProxyToNativeOption::NullNotAllowed);
  for (const ArgDescriptor* d : {&day, &kAllowNull, static_cast<const ArgDescriptor*>(nullptr)}) {
    // No row expects 12345, so this start value reveals both a success that wrote nothing and a
    // failure that wrote something.
    ATime out(12345);
    if (seconds) {
      InternalAPITypeConverter::ManagedToNative(value, &out, d);
      EXPECT_EQ(out.seconds(), *seconds);
      // Skips the untouched check at the end of the loop, which holds for failed conversions
      // alone.
      continue;
    }
    try {
      InternalAPITypeConverter::ManagedToNative(value, &out, d);
      ADD_FAILURE() << "expected ArgumentExceptionProxy";
    } catch (const ArgumentExceptionProxy& e) {
      EXPECT_EQ(e.get_Message()->ToUtf8(), message);
      EXPECT_EQ(e.get_ArgName()->ToUtf8(), "dateTime");
      expectIdentity(e, "APIATimeProxyTypeConverter", "Source", 0);
    }
    // Runs after the exception has been caught, and the loop then goes on, so a failure under one
    // descriptor does not hide the others.
    EXPECT_EQ(out.seconds(), 12345) << "written before the check";
  }
}

// Ticks are 100 nanoseconds long, so one second is 10,000,000 of them.
constexpr int64_t kEpoch = clr::DateTime::UnixEpochTicks;
// The rows around the epoch fix the rounding and the limit. 9,999,999 ticks after it still give
// second 0, while one tick before it must fail; dividing -1 by 10,000,000 would also give 0, so
// the limit cannot be judged from the truncated seconds. Year 2000 is 10,957 days of 86,400
// seconds, which makes 946,684,800.
const TimeCase kTimes[] = {
    {"EpochUtc", clr::DateTime(kEpoch, clr::DateTimeKind::Utc), 0, nullptr},
    {"OneTickBeforeEpoch", clr::DateTime(kEpoch - 1, clr::DateTimeKind::Utc), std::nullopt, kBefore1970},
    {"LastTickOfFirstSecond", clr::DateTime(kEpoch + 9999999, clr::DateTimeKind::Utc), 0, nullptr},
    {"OneSecond", clr::DateTime(1970, 1, 1, 0, 0, 1, clr::DateTimeKind::Utc), 1, nullptr},
    {"Year2000", clr::DateTime(2000, 1, 1, clr::DateTimeKind::Utc), 946684800, nullptr},
    {"UnspecifiedAfter1970", clr::DateTime(2000, 1, 1, clr::DateTimeKind::Unspecified), std::nullopt,
     kUnspecified},
    // The kind is judged first.
    {"UnspecifiedBefore1970", clr::DateTime(1900, 1, 1, clr::DateTimeKind::Unspecified), std::nullopt,
     kUnspecified},
};

class TimeConverter : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeConverter, GivesWholeUtcSecondsOrTheNamedFailure) {
  expectTime(GetParam().value, GetParam().seconds, GetParam().message);
}
// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dates, TimeConverter, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the process's time zone for one test and restores the previous one.
class LocalTimeZone : public ::testing::Test {
 protected:
  // GoogleTest calls this even after a failed assertion, so the zone does not leak into later
  // tests. A variable that was absent is removed again, since an empty TZ is not the same as none.
  void TearDown() override {
    if (m_previous)
      setenv("TZ", m_previous->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library caches the zone; changing the variable without this call could leave the old
    // rules in force.
    tzset();
  }
  void use(const char* zone) {
    // Saves on the first call alone. A second call in the same test would otherwise record the
    // zone set by the first as the one to restore.
    if (!m_saved) {
      // The text is copied into a string because the pointer from getenv may become invalid with
      // the next setenv.
      if (const char* tz = std::getenv("TZ")) m_previous = tz;
      m_saved = true;
    }
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> m_previous;
  // Needed beside m_previous, whose empty state already means that TZ was not set and so cannot
  // also mean that nothing has been saved yet.
  bool m_saved = false;
};

TEST_F(LocalTimeZone, LocalMidnightOf1970IsJudgedAsUniversalTime) {
  // One value serves both zones, so the differing results show that the offset is applied at
  // conversion time, not when the DateTime is built.
  const clr::DateTime midnight(1970, 1, 1, clr::DateTimeKind::Local);
  // POSIX zone strings give the hours to add to local time to reach UTC, hence the minus sign for
  // a zone in the east. Midnight becomes -10,800 seconds, before the limit.
  use("EAST-3");  // three hours east of UTC: 1969-12-31 21:00 UTC
  expectTime(midnight, std::nullopt, kBefore1970);
  use("WEST5");  // five hours west: 05:00 UTC
  expectTime(midnight, 5 * 3600, nullptr);
}

// ---- GUIDs -----------------------------------------------------------------------------------------

GUID recordFromUuidBytes(const uuid_t u) {
  // libuuid keeps the RFC 4122 byte order: every field most significant byte first.
  GUID g{};
  // The bytes are widened before shifting because a byte of 0x80 or more, promoted to int, would
  // overflow when shifted by 24. Bytes 01 02 03 04 give 0x01020304 on any machine, which a plain
  // memory copy would not.
  g.Data1 = uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
  g.Data2 = static_cast<uint16_t>(u[4] << 8 | u[5]);
  g.Data3 = static_cast<uint16_t>(u[6] << 8 | u[7]);
  // The last eight bytes are stored singly, so they have no byte order to adjust.
  for (int i = 0; i < 8; ++i) g.Data4[i] = u[8 + i];
  return g;
}

TEST(GuidConverter, RecordFieldsMatchTheDigitsOfTheText) {
  // Round 0 uses all zeros, round 1 all ones, and the other 62 use generated values.
  for (int i = 0; i < 64; ++i) {
    uuid_t u;
    if (i == 0)
      uuid_clear(u);
    else if (i == 1)
      std::fill(u, u + 16, 0xFF);
    else
      uuid_generate(u);
    // 36 characters of text and the terminating null.
    char text[37];
    uuid_unparse_lower(u, text);
    // Adds the text to every failure message; without it a failure on a generated value could not
    // be repeated.
    SCOPED_TRACE(text);

    clr::Guid managed;
    ASSERT_TRUE(clr::Guid::TryParse(std::string_view(text), managed));
    GUIDvalue native(GUIDgenerate);
    InternalAPITypeConverter::ManagedToNative(managed, &native, nullptr);
    EXPECT_TRUE(native.asGUID() == recordFromUuidBytes(u));

    clr::Guid back;
    // Starts from the bytes again and not from native, so each direction is checked by itself and
    // matching mistakes in the two cannot cancel out.
    InternalAPITypeConverter::NativeToManaged(GUIDvalue(recordFromUuidBytes(u)), back);
    EXPECT_EQ(back.ToStdString(), text);
    EXPECT_EQ(back, managed);
  }
}

TEST(GuidConverter, RoundTripsUnchangedWhateverTheDescriptor) {
  // The third GUID sets the top bit in several fields, where an unwanted sign extension would
  // show.
  const clr::Guid guids[] = {clr::Guid::Empty, clr::Guid::NewGuid(),
                             clr::Guid(0x80000001u, 0x8002, 0xFFFE, 0, 1, 2, 3, 0x80, 0xFE, 0xFF, 7)};
  for (const clr::Guid& g : guids) {
    for (const ArgDescriptor* d : {&kRejectNull, &kAllowNull, static_cast<const ArgDescriptor*>(nullptr)}) {
      GUIDvalue native;
      InternalAPITypeConverter::ManagedToNative(g, &native, d);
      // Begins with a fresh GUID so that the round with the empty one cannot pass on a target that
      // was never written.
      clr::Guid back = clr::Guid::NewGuid();
      InternalAPITypeConverter::NativeToManaged(native, back);
      EXPECT_EQ(back, g) << g;
    }
  }
}

TEST(GuidIdConverters, CarryTheGuidBothWays) {
  // The sixteen bytes run from 1 to 16 in text order, so a misplaced byte can be recognised by its
  // value.
  const clr::Guid g(0x01020304u, 0x0506, 0x0708, 9, 10, 11, 12, 13, 14, 15, 16);
  ExternalDataManagerCommandId command;
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<ExternalDataManagerCommandIdProxy>(g), &command,
                                            &kRejectNull);
  // This and the next check look at the first field and the last byte, the two ends of the record.
  EXPECT_EQ(command.getGUID().Data1, 0x01020304u);
  EXPECT_EQ(command.getGUID().Data4[7], 16);
  clr::Ref<ExternalDataManagerCommandIdProxy> commandProxy;
  InternalAPITypeConverter::NativeToManaged(command, commandProxy);
  EXPECT_EQ(commandProxy->get_Guid(), g);

  ExternalServiceId service;
  InternalAPITypeConverter::ManagedToNative(clr::gcnew<ExternalServiceIdProxy>(g), &service, &kRejectNull);
  // The same GUID sent through another converter must give an identical native record, with the
  // command id serving as the expected value.
  EXPECT_TRUE(service.getGUID() == command.getGUID());

  clr::Ref<ExternalResourceTypeProxy> resourceType;
  InternalAPITypeConverter::NativeToManaged(ExternalResourceType(command.getGUID()), resourceType);
  EXPECT_EQ(resourceType->get_Guid(), g);
}

// ---- Host-or-link element ids ---------------------------------------------------------------------

struct HostOrLinkCase {
  const char* name;
  HostOrLinkElementId native;
  // In this and the next two fields, -1 is expected wherever the native value has no such id.
  int64_t linkInstanceId;
  int64_t hostElementId;
  int64_t linkedElementId;
};

std::ostream& operator<<(std::ostream& os, const HostOrLinkCase& c) {
  return os << c.name;
}

// A host element fills the host id alone, giving -1, 42, -1. A linked element fills the other two:
// 7 is the link instance and 99 the element inside the link, different numbers so that an exchange
// would be noticed.
const HostOrLinkCase kHostOrLink[] = {
    {"HostElement", HostOrLinkElementId(ElementId(42)), -1, 42, -1},
    {"LinkedElement", HostOrLinkElementId(ElementId(7), ForeignElemRef(ElementId(99))), 7, -1, 99},
    {"Invalid", HostOrLinkElementId(), -1, -1, -1},
};

class HostOrLinkConverter : public ::testing::TestWithParam<HostOrLinkCase> {};

TEST_P(HostOrLinkConverter, GivesTheLinkInstanceAndTheElement) {
  clr::Ref<LinkElementIdProxy> out;
  InternalAPITypeConverter::NativeToManaged(GetParam().native, out);
  // Holds for the invalid row too: it must produce a proxy object whose ids are all -1, not a null
  // reference.
  ASSERT_TRUE(out);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkInstanceId(out)),
            GetParam().linkInstanceId);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_HostElementId(out)), GetParam().hostElementId);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkedElementId(out)),
            GetParam().linkedElementId);
}
INSTANTIATE_TEST_SUITE_P(Ids, HostOrLinkConverter, ::testing::ValuesIn(kHostOrLink),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
