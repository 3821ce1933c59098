/*
 * Holds the configuration store to its contract: defaults, file values, overrides, refusals and
 * the masking of secrets. Settings are registered first, with a type, a default and sometimes a
 * range; then Load reads or creates config.json in a directory, or UseDefaults does without one,
 * and typed getters read the result. The store is static, so the fixture resets it before and
 * after each test. Refusals arrive as ConfigError, whose wording is checked as well.
 */
#include "engine/Config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Http.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

class ConfigTest : public ::testing::Test {
 protected:
  // Reset comes first because the store is static and could still hold keys from an earlier test.
  // The registrations must precede Load, which checks a file against them.
  void SetUp() override {
    Config::Reset();
    Config::RegisterString("save.passPhrase", "LETTERS", Config::Secrecy::Secret);
    Config::RegisterString("time.host", "pool.example");
    Config::RegisterInt("time.port", 123, 1, 65535);
    Config::RegisterInt("time.offset", 0);
    Config::RegisterChoice("services.signIn", "success", {"success", "failed", "cancelled"});
    Config::RegisterReal("ads.seconds", 3.5);
    Config::RegisterBool("browser.launch", true);
    Config::RegisterLetterCode("device.country", "us", 2);
    Http::RegisterConfig();  // two real settings of the engine, each with its range
  }
  void TearDown() override { Config::Reset(); }

  // Replaces the whole of config.json. The stream is a temporary, so it is flushed and closed at
  // the end of its statement, before a following Load opens the file.
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(dir.Path());
    std::ofstream(dir.Path() / "config.json") << text;
  }

  test::TempDirectory dir;
};

TEST_F(ConfigTest, FirstRunCreatesTheFileWithNestedDefaultsReadableOnlyByTheOwner) {
  const auto data = dir.Path() / "nested" / "data";
  Config::Load(data);
  EXPECT_EQ(Config::FilePath(), data / "config.json");
  std::ifstream in(data / "config.json");
  const auto written = nlohmann::json::parse(in);
  EXPECT_EQ(written["time"]["host"], "pool.example");
  EXPECT_EQ(written["time"]["port"], 123);
  EXPECT_EQ(written["ads"]["seconds"], 3.5);
  EXPECT_EQ(written["browser"]["launch"], true);
  EXPECT_EQ(written["save"]["passPhrase"], "LETTERS");
  // st_mode also carries the file type, so the mask 0777 leaves just the permission bits: 0600 is
  // read and write for the owner and nothing for the rest. The file holds the pass phrase as
  // readable text, as checked above.
  struct stat info {};
  ASSERT_EQ(::stat((data / "config.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Config::GetInt("time.port"), 123);
}

TEST_F(ConfigTest, FileValuesWinAndMissingValuesTakeTheirDefault) {
  // Each entry probes one rule: 1234 replaces the default 123, 2 is an integer given for a real,
  // 600 is the upper bound, and "unknown" is a key with no registration, which Load accepts.
  WriteFile(
      R"({"time": {"port": 1234}, "ads": {"seconds": 2}, "http": {"timeoutSeconds": 600}, "unknown": {"kept": 1}})");
  Config::Load(dir.Path());
  EXPECT_EQ(Config::GetInt("time.port"), 1234);
  EXPECT_DOUBLE_EQ(Config::GetReal("ads.seconds"), 2.0);                // a whole number serves for a real
  EXPECT_EQ(Http::DefaultOptions().timeout, std::chrono::minutes(10));  // the range's top is taken
  EXPECT_EQ(Config::GetString("time.host"), "pool.example");
  EXPECT_TRUE(Config::GetBool("browser.launch"));
  // An existing file is the operator's: it is not rewritten.
  std::ifstream in(dir.Path() / "config.json");
  EXPECT_FALSE(nlohmann::json::parse(in).contains("browser"));
}

TEST_F(ConfigTest, BrokenFileStopsWithItsNameAndNeverQuotesItsText) {
  // The expected texts are fragments, found anywhere in the message. 9223372036854775808 is one
  // past the largest int64_t and must be reported, not wrapped to a negative number; 1e400 is
  // beyond a double. In the last row 39 letters and a two-byte character make 41 bytes: a cut at
  // 40 would split the character, so the quotation stops at 39, while the length told is 39 + 2 +
  // 100 = 141.
  struct Case {
    std::string text, expected;
  } cases[] = {
      {R"({"save": {"passPhrase": "TOPSECRET" )", "does not parse"},
      {R"(["not", "an object"])", "is not a JSON object"},
      {R"({"time": {"port": "123"}})", "\"time.port\" must be an integer from 1 to 65535"},
      {R"({"time": {"port": 1.5}})", "\"time.port\" must be an integer from 1 to 65535"},
      {R"({"time": {"port": 70000}})", "\"time.port\" is 70000, out of range: it must be an integer from 1 to 65535"},
      {R"({"time": {"offset": 9223372036854775808}})",
       "\"time.offset\" is 9223372036854775808, out of range: it must be an integer from -9223372036854775808 to "
       "9223372036854775807"},
      {R"({"time": {"offset": 1e30}})", "\"time.offset\" is 1e+30, out of range"},
      {R"({"services": {"signIn": "maybe"}})",
       "\"services.signIn\" is \"maybe\": it must be one of \"success\", \"failed\", \"cancelled\""},
      {R"({"services": {"signIn": true}})", "\"services.signIn\" must be one of \"success\", \"failed\""},
      {"", "is empty"},
      {" \n ", "is empty"},
      {R"({"browser": {"launch": 1}})", "\"browser.launch\" must be a boolean"},
      {R"({"ads": {"seconds": 1e400}})", "a number out of range"},
      {R"({"http": {"timeoutSeconds": -1}})",
       "\"http.timeoutSeconds\" is -1, out of range: it must be a number from 1 to 600"},
      {R"({"http": {"timeoutSeconds": 0}})", "\"http.timeoutSeconds\" is 0, out of range"},
      {R"({"http": {"timeoutSeconds": 0.5}})", "\"http.timeoutSeconds\" is 0.5, out of range"},
      {R"({"http": {"timeoutSeconds": 1e300}})", "\"http.timeoutSeconds\" is 1e+300, out of range"},
      {R"({"http": {"timeoutSeconds": "10"}})", "\"http.timeoutSeconds\" must be a number from 1 to 600"},
      {R"({"http": {"maxBodyBytes": 0}})",
       "\"http.maxBodyBytes\" is 0, out of range: it must be an integer from 1 to "},
      {"3E333", "a number out of range"},
      // A section that is no object would hide every key in it.
      {R"({"time": "TOPSECRET"})", "\"time\" is a string: it must be an object of keys, such as \"time.host\""},
      {R"({"save": ["TOPSECRET"]})", "\"save\" is an array: it must be an object of keys"},
      {R"({"device": {"country": "usa"}})", "\"device.country\" is \"usa\": it must be a code of 2 letters, or empty"},
      {R"({"device": {"country": "u1"}})", "\"device.country\" is \"u1\": it must be a code of 2 letters"},
      // A long refused value is quoted cut, its length told: a megabyte makes no megabyte of message.
      {R"({"device": {"country": ")" + std::string(1'000'000, 'u') + R"("}})",
       "\"device.country\" is \"" + std::string(40, 'u') + "\"... (1000000 bytes): it must be a code of 2 letters"},
      {R"({"services": {"signIn": ")" + std::string(39, 'x') + "\xc3\xa9" + std::string(100, 'x') + R"("}})",
       "\"services.signIn\" is \"" + std::string(39, 'x') + "\"... (141 bytes): it must be one of"},
  };
  for (const auto& c : cases) {
    WriteFile(c.text);
    try {
      Config::Load(dir.Path());
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ConfigError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find((dir.Path() / "config.json").string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
      // Checked for each row, though only some hold the word: neither a parse error nor a section
      // of the wrong type may echo text that could be a secret.
      EXPECT_EQ(message.find("TOPSECRET"), std::string::npos) << message;
      // The row with a million letters would break this bound if its value were quoted whole.
      EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
    }
  }
}

TEST_F(ConfigTest, AConfigurationFileThatIsADirectoryIsNamedSo) {
  std::filesystem::create_directories(dir.Path() / "config.json");
  try {
    Config::Load(dir.Path());
    ADD_FAILURE() << "a directory accepted";
  } catch (const ConfigError& error) {
    EXPECT_EQ(std::string(error.what()),
              "configuration file " + (dir.Path() / "config.json").string() + " is a directory, not a file");
  }
}

TEST_F(ConfigTest, DescribeMasksSecrets) {
  WriteFile(R"({"save": {"passPhrase": "TOPSECRET"}})");
  Config::Load(dir.Path());
  EXPECT_EQ(Config::GetString("save.passPhrase"), "TOPSECRET");
  // Masking applies to the description alone: GetString above returns the real text of the same
  // key.
  EXPECT_EQ(Config::Describe("save.passPhrase"), "save.passPhrase = <secret>");
  EXPECT_EQ(Config::Describe("time.host"), "time.host = \"pool.example\"");
}

TEST_F(ConfigTest, OverridesAndMisuseAreChecked) {
  Config::UseDefaults();
  Config::Set("time.port", int64_t{9});
  EXPECT_EQ(Config::GetInt("time.port"), 9);
  // A const char* turns into bool by a built-in conversion, which C++ overload resolution prefers
  // to the one into std::string, so a literal could end up as true.
  Config::Set("time.host", "127.0.0.1");  // a string literal stays a string
  EXPECT_EQ(Config::GetString("time.host"), "127.0.0.1");
  Config::UseDefaults();  // overrides last one run
  EXPECT_EQ(Config::GetInt("time.port"), 123);
  EXPECT_THROW(Config::Set("time.port", std::string("9")), ConfigError);
  EXPECT_THROW(Config::GetString("time.port"), ConfigError);
  EXPECT_THROW(Config::GetInt("no.such.key"), ConfigError);
  EXPECT_THROW(Config::RegisterString("time.port", "x"), ConfigError);  // same key, other type
  EXPECT_THROW(Config::RegisterInt("time.port.low", 1), ConfigError);   // a value cannot hold keys
  // The reverse of the case above: keys such as "time.port" already make "time" a section, so it
  // cannot be a value too.
  EXPECT_THROW(Config::RegisterInt("time", 1), ConfigError);
  Config::Set("device.country", "KR");
  Config::Set("device.country", "");  // no telephony service
  EXPECT_THROW(Config::Set("device.country", "KOR"), ConfigError);
  // A number no file can hold, refused by the range all the same.
  EXPECT_THROW(Config::Set("http.timeoutSeconds", std::nan("")), ConfigError);
  // 1 is the lower bound; with the 600 loaded in an earlier test, both ends of the range prove to
  // be inclusive.
  Config::Set("http.timeoutSeconds", 1.0);
  EXPECT_EQ(Http::DefaultOptions().timeout, std::chrono::seconds(1));
}

}  // namespace
}  // namespace engine
