/*
 * Compares Guid's text, parsing and byte layout with libuuid, which works on bytes in text order,
 * while Guid stores its first three fields little-endian. textOrder converts between the two
 * layouts, and uuidText then gives the expected text. The remaining tests cover argument checks,
 * hashing, generated values and malformed input.
 */
#include <clr/Exception.h>
#include <clr/Guid.h>

#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <random>
#include <sstream>
#include <unordered_set>

namespace {

using clr::Guid;
using Bytes = std::array<uint8_t, 16>;

// The text form prints Data1..Data3 as numbers, so in RFC 4122 byte order (libuuid's) the
// first three fields are the reverse of their little-endian storage.
Bytes textOrder(const Bytes& b) {
  // Stored bytes 33 22 11 00 become 00 11 22 33. The swap is its own inverse, so the same function
  // serves in both directions.
  return {b[3], b[2], b[1],  b[0],  b[5],  b[4],  b[7],  b[6],
          b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]};
}

std::string uuidText(const Bytes& rfcOrder, bool upper = false) {
  // Holds 36 characters and the terminating null that libuuid writes.
  char text[37];
  if (upper) {
    uuid_unparse_upper(rfcOrder.data(), text);
  } else {
    uuid_unparse_lower(rfcOrder.data(), text);
  }
  return text;
}

TEST(Guid, TextFormMatchesLibuuidForRandomGuids) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 rng(4122);
  // Draws int because the standard does not allow uint8_t as the type of this distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    Bytes bytes;
    for (auto& b : bytes) b = static_cast<uint8_t>(byte(rng));
    const Guid g(bytes);
    const std::string expected = uuidText(textOrder(bytes));

    ASSERT_EQ(g.ToStdString(), expected);
    ASSERT_EQ(g.ToString()->ToUtf8(), expected);
    ASSERT_EQ(g.ToByteArray(), bytes);
    ASSERT_EQ(Guid(g.ToByteArray()), g);
    ASSERT_EQ(Guid(bytes.data(), bytes.size()), g);

    Guid parsed;
    ASSERT_TRUE(Guid::TryParse(g.ToString(), parsed));
    ASSERT_EQ(parsed, g);
    ASSERT_TRUE(Guid::TryParse(uuidText(textOrder(bytes), true), parsed));
    ASSERT_EQ(parsed, g);

    uuid_t fromText;
    ASSERT_EQ(uuid_parse(g.ToStdString().c_str(), fromText), 0);
    // Closes the circle: libuuid parses Guid's text, and its bytes must match the stored ones
    // after reordering.
    ASSERT_EQ(textOrder(g.ToByteArray()), std::to_array(fromText));
  }
}

TEST(Guid, FieldsAreNumbersStoredLittleEndian) {
  const Guid g(0x00112233u, 0x4455, 0x6677, {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF});
  EXPECT_EQ(g.ToStdString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(g.ToByteArray(), (Bytes{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB,
                                    0xCC, 0xDD, 0xEE, 0xFF}));
  EXPECT_EQ(g, Guid(0x00112233u, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF));
}

TEST(Guid, ByteArrayMustHoldSixteenBytes) {
  // Has 17 elements so that the longest length tried still lies within the array.
  const uint8_t bytes[17] = {};
  for (size_t length : {size_t{0}, size_t{15}, size_t{17}}) {
    try {
      Guid g(bytes, length);
      ADD_FAILURE() << "length " << length << " was accepted";
    } catch (const clr::ArgumentNullException&) {
      // The null exception is the more derived type, so it is caught before ArgumentException,
      // which would otherwise hide the difference.
      ADD_FAILURE() << "length " << length << " reported as null";
    } catch (const clr::ArgumentException& e) {
      EXPECT_EQ(e.get_ParamName(), clr::str("b"));
    }
  }
  EXPECT_THROW(Guid(nullptr, 16), clr::ArgumentNullException);
}

TEST(Guid, EveryByteTakesPartInEqualityAndHash) {
  std::mt19937 rng(7);
  Bytes bytes;
  for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  const Guid g(bytes);
  EXPECT_EQ(g.GetHashCode(), Guid(bytes).GetHashCode());
  EXPECT_EQ(std::hash<Guid>()(g), std::hash<Guid>()(Guid(bytes)));
  for (size_t i = 0; i < 16; ++i) {
    Bytes other = bytes;
    // Flips a single bit, so a byte left out of the comparison or of either hash would show up as
    // equal.
    other[i] ^= 0x10;
    EXPECT_NE(Guid(other), g) << "byte " << i;
    EXPECT_NE(Guid(other).GetHashCode(), g.GetHashCode()) << "byte " << i;
    EXPECT_NE(std::hash<Guid>()(Guid(other)), std::hash<Guid>()(g)) << "byte " << i;
  }
}

TEST(Guid, EmptyIsAllZero) {
  EXPECT_EQ(Guid::Empty, Guid());
  EXPECT_EQ(Guid::Empty.ToStdString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Guid::Empty.ToByteArray(), Bytes{});
}

TEST(Guid, NewGuidIsRandomVersionFour) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 1000; ++i) {
    const Guid g = Guid::NewGuid();
    uuid_t u;
    ASSERT_EQ(uuid_parse(g.ToStdString().c_str(), u), 0);
    EXPECT_EQ(uuid_type(u), UUID_TYPE_DCE_RANDOM);
    EXPECT_EQ(uuid_variant(u), UUID_VARIANT_DCE);
    // insert reports false for a value already present, so a repeated Guid fails here.
    EXPECT_TRUE(seen.insert(g).second);
  }
  EXPECT_EQ(seen.count(Guid::Empty), 0u);
}

class GuidParseRejects : public testing::TestWithParam<const char*> {};

TEST_P(GuidParseRejects, MalformedText) {
  // Starts from a nonzero value, so a failed parse that cleared the output would be noticed.
  Guid g(0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11});
  const Guid before = g;
  EXPECT_FALSE(Guid::TryParse(std::string_view(GetParam()), g));
  EXPECT_EQ(g, before);
}

// Four entries have the right 36 characters, with a shifted hyphen, an underscore, a letter g or
// an 0x prefix, so a length check alone would not reject them.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuidParseRejects,
    testing::Values("", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899-aabbccddeeff0",
                    "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899_aabbccddeeff",
                    "00112233-4455-6677-8899-aabbccddeefg", "{00112233-4455-6677-8899-aabbccddeeff",
                    "00112233445566778899aabbccddeeff", "0x112233-4455-6677-8899-aabbccddeeff"));

TEST(Guid, ParseTrimsWhiteSpaceAndRejectsNull) {
  Guid g;
  EXPECT_TRUE(Guid::TryParse(" \t00112233-4455-6677-8899-AABBCCDDEEFF\n", g));
  EXPECT_EQ(g.ToStdString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_FALSE(Guid::TryParse(clr::Ref<clr::String>(), g));
  // The two Arabic-Indic zeros bring the text to 36 UTF-16 units, but only ASCII digits count as
  // hexadecimal.
  EXPECT_FALSE(Guid::TryParse(clr::String::New(u"00112233-4455-6677-8899-aabbccddee\u0660\u0660"), g));
}

TEST(Guid, PrintsTheTextForm) {
  std::ostringstream os;
  // Small values show the zero padding: 0x1 prints as 0001 and 3 as 03.
  os << Guid(0xDEADBEEFu, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(os.str(), "deadbeef-0001-0002-0304-05060708090a");
}

}  // namespace
