/*
 * Checks the JSON text of the saved game record in both directions. Writer tests call single
 * Append functions through Text and compare the result with fixed strings or with a slower
 * reference built on std::to_chars. Reader tests pass text to Read and check values, defaults and
 * errors, while round trips join the two. nlohmann::json acts as an independent judge of key
 * order, grammar and escapes. Generated inputs use fixed strides or a fixed seed, so a failure can
 * be repeated.
 */
#include "core/save/GameData.h"
#include "core/save/GameDataReader.h"
#include "core/save/GameDataWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/core/SampleRecords.h"

namespace {

// The Append functions add to a string they are given, so an empty one is passed in to capture
// exactly what a single call writes.
template <class T, class F>
std::string Text(F append, T value) {
  std::string out;
  append(out, value);
  return out;
}

TEST(GameDataWriter, DoublesUseFifteenDigitsWhenExactElseSeventeen) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // At 15 digits 0.1 + 0.2 would read back as 0.3, a different double, so it gets 17. An exponent
  // is used when the power of ten is below -4 or not below the digit count: 1e14 stays plain and
  // 1e15 does not, while 1234567890123456.8 stays plain because it needed 17 digits. Negative zero
  // loses its sign, and values JSON cannot express become null.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-12.5, "-12.5"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.33333333333333331"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1234567890123456.7, "1234567890123456.8"},
      {0.0001, "0.0001"},
      {2.5e-05, "2.5E-05"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {4.9406564584124654e-324, "4.94065645841247E-324"},
      {nan, "null"},
      {inf, "null"},
      {-inf, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(GameDataWriter::AppendDouble, c.value), c.text) << c.text;
}

TEST(GameDataWriter, FloatsUseSevenDigitsWhenExactElseNine) {
  // 16777216 cut to seven digits is 16777220, another float, so it takes nine digits and stays
  // plain. 1e7 is exact in seven digits, but its power 7 is not below 7, so it takes an exponent.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {600.0f, "600"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.333333343"},
      {16777216.0f, "16777216"},
      {1e7f, "1E+07"},
      {2.5e-05f, "2.5E-05"},
      {3.4028235e38f, "3.40282347E+38"},
      {99.99f, "99.99"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(GameDataWriter::AppendFloat, c.value), c.text) << c.text;
}

// The general form by its rule, the slow way: `shortDigits` digits if they read back, else `fullDigits`.
template <class Real>
std::string ReadBackForm(Real value, int shortDigits, int fullDigits) {
  if (!std::isfinite(value)) return "null";
  // True for negative zero as well, so both zeros give the same text.
  if (value == 0) return "0";
  // The longest text is 24 characters: a sign, 17 digits, a point and an exponent such as e-324.
  // std::to_chars adds no terminator, so the end pointer marks the length.
  char text[40];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, shortDigits).ptr;
  // Must start at a value other than the one tested. The largest double rounds up past the range
  // at 15 digits, std::from_chars then leaves this 0 unchanged, and the mismatch below selects 17
  // digits.
  Real back = 0;
  std::from_chars(text, end, back);
  if (back != value) end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, fullDigits).ptr;
  std::string out(text, end);
  // std::to_chars writes a lower-case e, while the save text uses a capital one.
  std::replace(out.begin(), out.end(), 'e', 'E');
  return out;
}

// Values near the edges of the range and of each power of ten and two, and a spread over the bit
// patterns (every `stride`-th one), as the type's integer bits.
template <class Real, class Bits>
std::vector<Real> Spread(std::initializer_list<Real> edges, Bits stride) {
  std::vector<Real> values(edges);
  const Real infinity = std::numeric_limits<Real>::infinity();
  const int top = std::numeric_limits<Real>::max_exponent10;
  // Each power of ten, and every third power of two, is taken with its nearest neighbour on either
  // side, where digit counts and rounding are most likely to go wrong.
  for (int power = -top; power <= top; ++power) {
    for (const Real around :
         {static_cast<Real>(std::pow(Real(10), static_cast<Real>(power))), std::ldexp(Real(1), power * 3)})
      values.insert(values.end(), {std::nextafter(around, Real(0)), around, std::nextafter(around, infinity)});
  }
  // Stops when the unsigned sum wraps round and next falls below bits. Stepping over bit patterns
  // instead of values covers both signs and all magnitudes evenly, and can also produce infinities
  // and NaN.
  for (Bits bits = 0, next = stride; next > bits; bits = next, next += stride) {
    Real value;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  return values;
}

// The writer takes a quicker way to the same text.
TEST(GameDataWriter, RealsFollowTheReadBackRuleOverTheWholeRange) {
  const std::vector<float> floats = Spread<float, std::uint32_t>(
      {
          9.403971e-38f,  // its shortest digits, 9.40397, are not its nearest seven
          1.17549435e-38f,
          1e-39f,
          8.589935e9f,
          0.00001f,
          9.9999997e-06f,
          999999.9f,
          9999999.0f,
          123456.7f,
      },
      65521);
  // Texts are compared, not numbers, so a NaN pattern passes as "null" on both sides. A failure
  // prints the value in hexadecimal form, which loses no bits.
  for (const float value : floats)
    ASSERT_EQ(Text(GameDataWriter::AppendFloat, value), ReadBackForm(value, 7, 9)) << std::hexfloat << value;

  // The stride yields roughly 307,000 doubles, against some 65,000 floats above, which keeps the
  // slow reference affordable.
  const std::vector<double> doubles = Spread<double, std::uint64_t>(
      {2.2250738585072014e-308, 1e-310, 0.1 + 0.2, 999999999999999.9, 99999999999999.99, 1234.567 * 7 + 0.1,
       9007199254740991.0 / 4},  // the last: halfway between two 17-digit decimals
      std::uint64_t{0x0000'1234'5678'9ABD} * 3);
  for (const double value : doubles)
    ASSERT_EQ(Text(GameDataWriter::AppendDouble, value), ReadBackForm(value, 15, 17)) << std::hexfloat << value;
}

// Small ints take a shorter way to their digits; every int around it is written as plain digits.
TEST(GameDataWriter, Int32sArePlainDigits) {
  // The minimum has no positive counterpart in 32 bits, so a writer that simply negated it would
  // overflow.
  std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()};
  for (std::int32_t v = -1000; v <= 20000; ++v) values.push_back(v);
  for (const std::int32_t v : values) ASSERT_EQ(Text(GameDataWriter::AppendInt32, v), std::to_string(v));
}

TEST(GameDataWriter, Int64IsANumberOnlyWhenADoubleHoldsItExactly) {
  // A double has 53 significant bits, so 2^53 = 9007199254740992 is a plain number, while the next
  // integer would be rounded by a JSON reader using doubles and is quoted. Near 6.39e17 doubles
  // are 128 apart, hence the multiple of 128. The minimum is exactly -2^63 and stays a number; the
  // maximum, 2^63 - 1, does not.
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-5, "-5"},
      {9007199254740992LL, "9007199254740992"},
      {9007199254740993LL, "\"9007199254740993\""},
      {639012345678901234LL, "\"639012345678901234\""},  // a tick count of these years
      {639000000000000128LL, "639000000000000128"},      // ... unless a multiple of 128
      {std::numeric_limits<std::int64_t>::max(), "\"9223372036854775807\""},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(GameDataWriter::AppendInt64, c.value), c.text) << c.text;
}

TEST(GameDataWriter, StringsAreEscapedAndAlwaysUtf8) {
  const struct {
    SaveString value;
    const char* text;
  } cases[] = {
      {std::nullopt, "null"},
      {"", "\"\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("\n\x01\0z", 4), "\"\\u000a\\u0001\\u0000z\""},
      {"名前", "\"名前\""},
      {"bad\xff\xc3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"x\xE2\x82z", "\"x\xEF\xBF\xBDz\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(GameDataWriter::AppendString, c.value), c.text) << c.text;
}

TEST(GameDataWriter, FreshRecordIsOneObjectInStoredOrderWithoutWhiteSpace) {
  const std::string text = GameDataWriter::Write(GameData{});
  // A search from the end limited to position 0 returns 0 only if the text starts with this
  // prefix.
  EXPECT_EQ(text.rfind("{\"Season\":0,\"UserName\":null,\"User_ID\":null,\"playerLevel\":0,\"playerExp\":0,", 0), 0u);
  EXPECT_NE(text.find(",\"Equiped_Skin\":1,"), std::string::npos);
  EXPECT_NE(text.find(",\"Staus_Abiliy\":[0,0,0,0,0,0,0,0,0,0],"), std::string::npos);
  EXPECT_NE(text.find(",\"Get_Reward_7_Day\":[false,false,false,false,false,false,false],"), std::string::npos);
  // The expected ending is 26 characters long, closing brace included; a renamed last member
  // changes that number too.
  EXPECT_EQ(text.substr(text.size() - 26), ",\"Infor_Total_PlayTime\":0}");
  EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos);

  // Key order is the member list's, and every array has its full length.
  const auto parsed = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : parsed.items()) keys.push_back(item.key());
  std::vector<std::string> expected;
  GameData fresh;
  GameData::ForEachMember(fresh, [&](std::string_view name, const auto&) { expected.emplace_back(name); });
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(parsed["Eq_13_Charm_Bool"].size(), 1000u);
}

TEST(GameDataReader, FreshAndFullRecordsReadBackEqualInEveryMember) {
  // The last one's text outgrows the writer's first room more than once over.
  GameData longName = testsupport::FullyPopulatedRecord();
  // Makes the user name alone 716,800 characters long, to force the output buffer to grow.
  longName.UserName = std::string(700 * 1024, 'n');
  for (const GameData& record : {GameData{}, testsupport::FullyPopulatedRecord(), longName}) {
    const std::string text = GameDataWriter::Write(record);
    const GameData back = GameDataReader::Read(text);
    GameData::ForEachMember(back, [&, other = &record](std::string_view name, const auto& member) {
      // Compare member by member so a failure names the member.
      bool same = false;
      GameData::ForEachMember(*other, [&](std::string_view n, const auto& m) {
        // Members have different types, and comparing unlike ones might not compile, so the name
        // is checked only where the types agree. If no member matches, same stays false and the
        // check fails.
        if constexpr (std::is_same_v<decltype(m), decltype(member)>)
          if (n == name) same = (m == member);
      });
      EXPECT_TRUE(same) << name;
    });
    EXPECT_TRUE(back == record);
    // Writing the record again must give identical text, so loading and saving unchanged data does
    // not alter a save.
    EXPECT_EQ(GameDataWriter::Write(back), text);
  }
}

TEST(GameDataReader, NumbersReadBackBitForBit) {
  // Random bit patterns, not only nice values: every finite double, float and int64 must survive.
  std::mt19937_64 bits(20261218);
  // Draws again on infinity or NaN, which about one double pattern in 2048 is. Those are written
  // as null and read back as 0, so they could not survive the round trip.
  const auto finiteDouble = [&] {
    for (;;) {
      const std::uint64_t b = bits();
      double d;
      std::memcpy(&d, &b, sizeof d);
      if (std::isfinite(d)) return d;
    }
  };
  const auto finiteFloat = [&] {
    for (;;) {
      const auto b = static_cast<std::uint32_t>(bits());
      float f;
      std::memcpy(&f, &b, sizeof f);
      if (std::isfinite(f)) return f;
    }
  };
  for (int round = 0; round < 30; ++round) {
    GameData record;
    for (auto* doubles : {&record.Material_Have, &record.Wp_Break_Soul, &record.Sd_Break_Soul})
      for (double& d : *doubles) d = finiteDouble();
    for (auto* floats : {&record.Weapon_Pro_Exp, &record.Shield_Pro_Exp, &record.Skin_Pro_Exp, &record.Random_Numb})
      for (float& f : *floats) f = finiteFloat();
    record.Saved_Time_Offline = static_cast<std::int64_t>(bits());
    // The growing shift covers both written forms: early rounds mostly give values too wide for a
    // double, which are quoted, and from round 11 on the value is below 2^53 and is a plain
    // number.
    record.Saved_7_Day_Time_long = static_cast<std::int64_t>(bits() >> (round % 60));
    const GameData back = GameDataReader::Read(GameDataWriter::Write(record));
    ASSERT_TRUE(back == record) << "round " << round;
  }
}

TEST(GameDataReader, MembersMissingKeepDefaultsAndShortArraysComeToTodaysLength) {
  // An older record: no charm arrays at all, a short kill list, a member this build lacks; and a
  // longer magic shop than today's, kept whole.
  const GameData record = GameDataReader::Read(
      R"({"gold":1.5,"KILL_MON":[3,4],"Retired_Member":{"a":[1,[2]],"b":null},"Saved_7_Day_Time_long":"639012345678901234",)"
      R"("Saved_Time_Offline":639000000000000128,"UserName":"Kim","gem":2.0,"Equiped_Skin":5,)"
      R"("Magic_Shop_Index":[1,2,3,4,5,11,12]})");
  EXPECT_EQ(record.gold, 1.5);
  // The text says 2.0: an integer member accepts a fraction form as long as the value is whole.
  EXPECT_EQ(record.gem, 2);
  EXPECT_EQ(record.Equiped_Skin, 5);
  EXPECT_EQ(record.UserName, SaveString("Kim"));
  EXPECT_FALSE(record.User_ID.has_value());
  // This one was stored quoted and the next one as a bare number; the reader takes both forms the
  // writer produces.
  EXPECT_EQ(record.Saved_7_Day_Time_long, 639012345678901234LL);
  EXPECT_EQ(record.Saved_Time_Offline, 639000000000000128LL);
  // The two stored values keep their places and the rest of the array is filled up to the default
  // length.
  ASSERT_EQ(record.KILL_MON.Length(), GameData{}.KILL_MON.Length());
  EXPECT_EQ(record.KILL_MON[1], 4);
  EXPECT_EQ(record.KILL_MON[2], 0);
  ASSERT_EQ(record.Magic_Shop_Index.Length(), 7);
  EXPECT_EQ(record.Magic_Shop_Index[6], 12);
  EXPECT_EQ(record.Eq_13_Charm_Bool.Length(), 1000);
  EXPECT_EQ(record.Eq_13_Charm_Plus, GameData{}.Eq_13_Charm_Plus);

  // A missing Equiped_Skin keeps the constructor's 1; null numbers (NaN when written) read as 0.
  const GameData sparse = GameDataReader::Read(R"({"ruby":null,"Ticket_Time":[null,2.5]})");
  EXPECT_EQ(sparse.Equiped_Skin, 1);
  EXPECT_EQ(sparse.ruby, 0.0);
  EXPECT_EQ(sparse.Ticket_Time.Length(), 10);
  EXPECT_EQ(sparse.Ticket_Time[1], 2.5f);
}

TEST(GameDataReader, DamagedTextRaisesAnErrorNamingTheProblem) {
  // The second text must appear in the error message; for a bad member it is the member's name.
  // 3000000000 is refused because it exceeds the 32-bit maximum 2147483647, and "12ab" because the
  // whole string has to be a number. A 1 does not pass for true.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "not JSON"},
      {"{\"gold\":1", "not JSON"},
      {"{\"gold\":1} trailing", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {"42", "not a JSON object"},
      {"{\"gold\":\"many\"}", "gold"},
      {"{\"gem\":true}", "gem"},
      {"{\"gem\":3000000000}", "gem"},
      {"{\"SYS_AUTOSKILL\":1}", "SYS_AUTOSKILL"},
      {"{\"UserName\":5}", "UserName"},
      {"{\"Saved_Time_Offline\":\"12ab\"}", "Saved_Time_Offline"},
      {"{\"Skin_Bool\":[true,[false]]}", "Skin_Bool"},
      {"{\"Skin_Bool\":{\"a\":1}}", "Skin_Bool"},
      {"{\"Skin_Bool\":true}", "Skin_Bool"},
      {"{\"gold\":[1]}", "gold"},
  };
  for (const auto& c : cases) {
    try {
      (void)GameDataReader::Read(c.text);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "read without error: " << c.text;
    } catch (const SaveFormatError& e) {
      // Only SaveFormatError is caught; another exception type would escape the loop and fail the
      // test.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

}  // namespace

namespace {

// The reader's grammar against a general JSON parser, on members the record does not have (so
// only the grammar is judged, including the skipping of nested values).
TEST(GameDataReader, AcceptsExactlyWhatJsonAccepts) {
  // Keep each text either an object or invalid JSON. Read also refuses a valid array or bare
  // number, as the damaged-text test shows, so such an entry would make the two sides disagree.
  // The brackets inside strings check that skipping a nested value does not count them.
  const char* texts[] = {
      "{}",
      " {\t} \n",
      R"({"x":1})",
      R"({"x":[1,2,{"y":[[]]}],"z":{}})",
      R"({"x":"a\"b\u0041\/"})",
      R"({"x":-0.5e+3,"y":0,"z":1E5})",
      R"({"x":[true,false,null]})",
      R"({"x":{"a":{"b":{"c":[1,{"d":2}]}}}})",
      R"({"x" : { } , "y" : [ ] })",
      R"({"x":[{}, [], "]", "}"]})",
      "{",
      "}",
      "",
      R"({"x"})",
      R"({"x":})",
      R"({"x":1,})",
      R"({"x":[1,]})",
      R"({"x":[1})",
      R"({"x":{"a":1]})",
      R"({"x":01})",
      R"({"x":1.})",
      R"({"x":.5})",
      R"({"x":+1})",
      R"({"x":tru})",
      R"({"x":"\q"})",
      R"({"x":"\u12"})",
      "{\"x\":\"a\nb\"}",
      R"({"x":1}{})",
      R"({x:1})",
      R"({"x":[1 2]})",
      R"({"x":{"a" 1}})",
      R"({'x':1})",
      R"({"x":NaN})",
      R"({"x":-})",
      R"({"x":1e})",
      R"({"x":{"a":1,}})",
      R"({"x":[}])",
  };
  for (const char* text : texts) {
    // The expected answer comes from the parser and not from a hand-kept flag, so a new text can
    // be added without stating whether it is valid.
    const bool json = nlohmann::json::accept(text);
    bool read = true;
    try {
      (void)GameDataReader::Read(text);
    } catch (const SaveFormatError&) {
      read = false;
    }
    EXPECT_EQ(read, json) << text;
  }
}

TEST(GameDataReader, StringEscapesDecodeAsJsonDefinesThem) {
  for (const char* literal : {R"("plain")", R"("q\"b\\s\/")", R"("\b\f\n\r\t")", R"("\u00e9\u0000x")",
                              R"("\ud83d\udde1 sword")", "\"caf\xC3\xA9 \xE5\x90\x8D\""}) {
    const GameData record = GameDataReader::Read(std::string("{\"UserName\":") + literal + "}");
    // The same literal is decoded by nlohmann::json, so the expected bytes do not depend on the
    // reader under test.
    EXPECT_EQ(record.UserName, SaveString(nlohmann::json::parse(literal).get<std::string>())) << literal;
  }
}

}  // namespace
